#pragma once
// What a text of the exchanger record (its name and code, a component's or a
// stream's name) may hold, so that every record saved reads back: at most
// kMaxRecordText characters and no control character the data-file reader
// takes for binary content. The window's fields, the data file's writer and
// reader, the JSON input and the Python module all refuse the same texts.
#include "base/Utf8.h"

#include <cstddef>
#include <string>

namespace kv {

// A name or code is a line on a data sheet; 200 characters are several such
// lines and keep the data file far below its reader's limit of 1 MiB (44 texts
// of at most 4 bytes a character are 35 kB).
constexpr size_t kMaxRecordText = 200;

// Why `text` cannot be a text of the record, "" when it can: the rest of a
// sentence that starts with the text's name ("Označení aparátu" + problem).
inline std::string recordTextProblem(const std::string& text)
{
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != '\f')
            return " obsahuje řídicí znak (kód " + std::to_string(b) + "), datový soubor jej neuloží.";
    }
    const size_t n = utf8Length(text);
    if (n > kMaxRecordText)
        return " je delší než " + std::to_string(kMaxRecordText) + " znaků (má " + std::to_string(n) + ").";
    return {};
}

}  // namespace kv
