#pragma once
#include "model/Utf8.h"
// Writing the accumulated results text: appended to a text file, or exported as a
// word-processor document or a spreadsheet workbook. Commands of the main window.
#include "calc/FormKV.h"

#include <functional>
#include <string>
#include <vector>

namespace kv {

// File types offered when writing (the filter index chosen decides the format).
inline constexpr const char* kZapisFilter =
    "Textové(*.txt)|*.txt|Výsledkové (*.res)|*.res|Výstupní (*.out)|*.out|Export do WORDu (*.doc)|*.doc|"
    "Export do EXCELu97 (*.xls)|*.xls|Plný export do WORDu97 (*.doc)|*.doc";
inline constexpr const char* kNFileFilter =
    "Textové(*.txt)|*.txt|Výsledkové (*.res)|*.res|Výstupní (*.out)|*.out|Export do WORDu (*.doc)|*.doc|"
    "Export do EXCELu (*.xls)|*.xls";

enum ResultsType { TypeTxt = 1, TypeRes, TypeOut, TypeDoc, TypeXls, TypeFullDoc };

// The clipboard as the full document export uses it; the window installs one.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const std::string& text) = 0;
};
void setClipboard(Clipboard* clipboard);  // nullptr: no clipboard (text goes nowhere)
Clipboard* clipboard();

// The copy every output is made from: runs of TABs reduced to one and the first
// character replaced by "V". progress(i, n) is called at every tenth of the text.
std::string exportCopy(const std::string& text, const std::function<void(size_t i, size_t n)>& progress = {});

// Name under which an export of the given type is saved: ".docx" or ".xlsx",
// replacing the old ".doc"/".xls" or appended to any other name.
std::string exportFileName(const std::string& chosen, int type);

// Lines of a text separated by CR LF; text after the last CR LF is returned in `rest`.
std::vector<std::string> splitLines(const std::string& text, std::string* rest = nullptr);
std::vector<std::string> splitTabs(const std::string& line);

void cmdZapis(FormKV& f);  // "Zapsat do souboru"
void cmdNFile(FormKV& f);  // "Založit nový soubor"
void cmdVysl(FormKV& f);   // "Zobrazit výsledkové okno"
void cmdSmaz(FormKV& f);   // "Smazat výsledky"

}  // namespace kv
