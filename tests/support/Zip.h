#pragma once
// One member of a zip archive (a workbook or a document), read through unzip.
#include <cstdio>
#include <string>

namespace kvtest {

inline std::string zipMember(const std::string& zip, const std::string& name)
{
    const std::string cmd = "unzip -p '" + zip + "' '" + name + "'";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

}  // namespace kvtest
