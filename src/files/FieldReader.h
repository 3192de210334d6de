#pragma once
// Sequential free-field input: fields separated by commas or line ends, blanks
// around a field ignored, text in double quotes kept as it is (commas included).
// Record boundaries do not depend on line breaks.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

class FieldReader {
public:
    explicit FieldReader(std::string text) : m_text(std::move(text)) {}

    struct Field {
        std::string text;
        bool quoted = false;
    };

    // The next field; error 62 when none is left.
    Field next();
    // Nothing but blanks and line ends remains.
    bool atEnd() const;
    // The text not yet read.
    std::string_view rest() const { return std::string_view(m_text).substr(m_pos); }

    // Typed reads of the next field. A field of the wrong kind is error 13;
    // a number beyond the target's range is error 6.
    std::string readString();
    double readDouble();
    float readSingle();
    int16_t readInt16();
    bool readBool();                       // #TRUE# / #FALSE# (or a number, nonzero true)
    std::optional<double> readOptional();  // an empty field is empty

private:
    double number(const Field& f);

    std::string m_text;
    size_t m_pos = 0;
    bool m_afterComma = false;
};

}  // namespace kv
