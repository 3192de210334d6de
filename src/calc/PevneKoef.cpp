#include "base/RunError.h"
#include "base/UserIO.h"
#include "calc/Commands.h"
#include "base/FieldNumber.h"
#include "base/Result.h"

#include <optional>
#include <string>

namespace kv {

namespace {

void moveFocus(FormKV& f, const char* name)
{
    f.focus = FormKV::key(name);
    // Entering either coefficient field selects its whole text.
    if (f.focus == "txtkTr" || f.focus == "txtkPl")
        f.selectedAll = f.focus;
}

// The coefficient typed in the field, or nothing when the text is not a number;
// the stored coefficient then keeps its value.
std::optional<double> coefficient(const FormKV& f, const char* name)
{
    try {
        return static_cast<double>(readFieldSingle(f.textOf(name)));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

}  // namespace

bool usable(const Result& alpha) { return alpha.value_or(0.0) >= 0.000001; }

void cmdPevne(FormKV& f, KALVOST& k)
{
    const char* controls[] = {"lblTr", "lblPl", "txtkTr", "txtkPl"};
    // Shown but not yet switched on: still waiting for the values.
    const bool waiting = !k.KonstAlfa && f.textOf("cmdPevne") == "Vložte pevné koef.přestupu";
    if (!k.KonstAlfa && !waiting) {
        for (const char* name : controls)
            f.c(name).visible = true;
        if (auto v = coefficient(f, "txtkTr"))
            k.AlfaiK = *v;
        if (auto v = coefficient(f, "txtkPl"))
            k.AlfaoK = *v;
        moveFocus(f, "txtkTr");
        // Switched on only with both values: a calculation would divide by an empty one.
        if (usable(k.AlfaiK) && usable(k.AlfaoK)) {
            f.c("cmdPevne").text = "Zrušit pevné koef.přestupu";
            k.KonstAlfa = true;
        } else {
            f.c("cmdPevne").text = "Vložte pevné koef.přestupu";
            userIO().message("Zadejte oba pevné koeficienty přestupu tepla (W/m2/K), každý potvrďte klávesou Enter.",
                             "KV", Icon::Information);
        }
    } else {
        for (const char* name : controls)
            f.c(name).visible = false;
        f.c("cmdPevne").text = "Zadat pevné koef.přestupu";
        k.KonstAlfa = false;
    }
}

void txtkTrEnter(FormKV& f, KALVOST& k)
{
    const auto v = coefficient(f, "txtkTr");
    if (!v) {
        moveFocus(f, "txtkTr");
        return;
    }
    k.AlfaiK = *v;
    moveFocus(f, "txtkPl");
}

void txtkPlEnter(FormKV& f, KALVOST& k)
{
    const auto v = coefficient(f, "txtkPl");
    if (!v) {
        moveFocus(f, "txtkPl");
        return;
    }
    k.AlfaoK = *v;
    if (!usable(k.AlfaiK) || !usable(k.AlfaoK)) {
        userIO().message("Oba zadané koeficienty musí být nenulové!", "KV", Icon::Warning);
        moveFocus(f, "txtkTr");
    } else {
        f.c("cmdPevne").text = "Zrušit pevné koef.přestupu";
        k.KonstAlfa = true;
        moveFocus(f, "cmdVypoc");
    }
}

}  // namespace kv
