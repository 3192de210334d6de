#include "base/CheckedMath.h"
#include "base/Format.h"
#include "base/RunError.h"
#include "base/UserIO.h"
#include "calc/Commands.h"
#include "base/FieldNumber.h"
#include "solver/SolveSteps.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace kv {

namespace {

// Products are compared as Singles, as the fields hold them; one too large for
// a Single compares as infinite rather than stopping the check.
float prod(double a, float b)
{
    const double p = a * static_cast<double>(b);
    if (std::fabs(p) > FLT_MAX)
        return p > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(p);
}

// The suggestion comes from the record's last transfer. Before any transfer the
// pitch is 0 and there is nothing to suggest, so the line is left out.
std::string suggestion(const char* lead, float Dplast, float pitch)
{
    if (!(pitch > 0.0f))
        return {};
    try {
        return std::string("\r\n") + lead + formatPicture(cdivf(Dplast - pitch, pitch), "#0");
    } catch (const RunError&) {
        return {};
    }
}

}  // namespace

void cmdLogK(FormKV& f, KALVOST& k)
{
    float Dplast = 0, Dtrubo = 0, L = 0, sT = 0, sL = 0, dPrep = 0, NstredT = 0, NstredL = 0;
    // The fields the calculation refuses as well, read into a record of their own.
    KALVOST fields;
    bool readable = true;
    try {
        auto field = [&](int i) { return readFieldSingle(f.textOf("txtPark", i)); };
        Dplast = field(0);
        Dtrubo = field(1);
        L = field(3);
        sT = field(6);
        sL = field(7);
        dPrep = field(8);
        NstredT = field(10);
        NstredL = field(11);
        fields.Dtrubi = field(2);
        fields.dPrep = dPrep;
        fields.NstredT = toInt16(NstredT);
        fields.NstredL = NstredL;
        fields.HrdloPli = field(13);
        fields.HrdloPlo = field(14);
        fields.HrdloTri = field(15);
        fields.HrdloTro = field(16);
        fields.Drsnost = field(17);
        fields.Zneci = field(18);
        fields.Zneco = field(19);
        fields.Vodw = field(21);
    } catch (const RunError&) {
        readable = false;
    }
    if (!readable || Dplast < 0.00001f || Dtrubo < 0.00001f) {
        userIO().message("Nenačtena nebo neúplná konstrukční data!", "KV", Icon::Error);
        return;
    }

    bool faulty = false;
    auto fail = [&](const std::string& text) {
        userIO().message(text, "KV", Icon::Information);
        faulty = true;
    };
    if (prod(8.0, Dtrubo) > L)
        fail("Nereálná délka trubky!");
    if (prod(1.04, Dtrubo) > sT || prod(1.04, Dtrubo) > sL)
        fail("Rozteč trubek menší než průměr trubky!");
    if (L < dPrep)
        fail("Rozteč přepážek větší než délka trubek!");
    if (prod(NstredT, Dtrubo) > prod(0.98, Dplast))
        fail("Počet trubek vedle sebe převyšuje průměr pláště!" +
             suggestion("Odpovídal by počet trubek ", k.Dplast, k.sT));
    if (prod(NstredL, Dtrubo) > prod(0.98, Dplast))
        fail("Počet řad trubek za sebou převyšuje průměr pláště!" +
             suggestion("Odpovídal by počet řad ", k.Dplast, k.sL));

    // The pitches are judged by the check above.
    for (const std::string& line : constructionProblems(fields, false))
        fail(line);

    userIO().message(faulty ? "Zjištěny chyby v konstrukčních datech!" : "Data jsou O.K.",
                     "KV logická kontrola konstrukčních dat", Icon::Information);
}

}  // namespace kv
