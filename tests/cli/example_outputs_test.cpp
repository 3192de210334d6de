// The examples' outputs against their stored copies (tests/data/cli/vystupy, written by
// tools/example_outputs.py): the report, --json and the analysis table and CSV, each with its
// standard error and exit code, byte for byte. A change that means to change one of them writes
// the copies again in a commit of its own.
#include "cli/KvcalcProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace kvtest;

namespace {

const std::string kMark = "@PRIKLADY@";

std::string stored(const std::string& name)
{
    std::ifstream in(fixture("vystupy/" + name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

struct StoredRun {
    std::string name;  // example.suffix
    std::vector<std::string> args;
};

std::vector<StoredRun> storedRuns()
{
    std::vector<StoredRun> runs;
    std::istringstream lines(stored("runs.tsv"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        StoredRun r;
        std::istringstream fields(line);
        std::getline(fields, r.name, '\t');
        for (std::string a; std::getline(fields, a, '\t');)
            r.args.push_back(replaced(a, kMark, examplesDir()));
        runs.push_back(r);
    }
    return runs;
}

}  // namespace

TEST(ExampleOutputs, EveryExampleGivesItsStoredOutputs)
{
    const auto runs = storedRuns();
    ASSERT_GE(runs.size(), 24u);
    for (const StoredRun& r : runs) {
        const KvcalcRun got = runKvcalc(r.args);
        ASSERT_TRUE(got.finished) << r.name;
        EXPECT_EQ(std::to_string(got.exitCode) + "\n", stored(r.name + ".code")) << r.name;
        EXPECT_EQ(replaced(got.outText(), examplesDir(), kMark), stored(r.name + ".out")) << r.name;
        EXPECT_EQ(replaced(got.errText(), examplesDir(), kMark), stored(r.name + ".err")) << r.name;
    }
}
