#pragma once
// The spreadsheet export of the results text, a real workbook written with libxlsxwriter.
#include <functional>
#include <string>

namespace kv {

// One row per CR LF line, one column per TAB piece (the last piece of a line cut
// to 99 characters); lines shorter than 3 characters leave their row empty and
// text after the last CR LF is not written. Columns A..D are 38, 18, 14 and 12
// wide, B1:D200 centred, A1 bold. progress gets 40, 60 and 80 when the row count
// reaches 50, 100 and 120. Raises error 75 when the file cannot be written.
void writeResultsWorkbook(const std::string& path, const std::string& text,
                          const std::function<void(int)>& progress = {});

}  // namespace kv
