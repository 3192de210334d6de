#pragma once
// The word-processor exports of the results text, written as Office Open XML
// documents (.docx) of our own making, so no office suite is needed.
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The text (CR LF lines, TAB columns, form feeds between reports) as paragraphs;
// TABs stay tab stops and a form feed starts a new page.
void writeResultsDocument(const std::string& path, const std::string& text);

// The text as a four-column table without borders (8.4, 3.75, 3 and 3 cm wide),
// one row per line, one cell per TAB piece (pieces past the fourth stay in the
// fourth cell); a form feed ends the table and starts a new page.
void writeResultsTableDocument(const std::string& path, const std::string& text);

// A zip archive of stored (uncompressed) members; enough for an Office document.
class ZipWriter {
public:
    void add(const std::string& name, const std::string& data);
    std::string finish() const;  // the whole archive

private:
    struct Entry {
        std::string name;
        std::string data;
        uint32_t crc = 0;
        uint32_t offset = 0;
    };
    std::vector<Entry> m_entries;
    std::string m_body;
};

uint32_t crc32(const std::string& data);

}  // namespace kv
