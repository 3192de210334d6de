// Process time of the batch tool on a shipped example: start-up, database load,
// data file, calculation and report, as a script calling kvcalc pays it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kBinary = KV_BINARY_DIR "/kvcalc";
const std::string kExample = KV_BINARY_DIR "/data/priklady/voda-voda.dat";

// Runs kvcalc with the arguments, output discarded; returns its exit status or -1.
int runKvcalc(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kBinary.c_str()));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, kBinary.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void run(benchmark::State& state, const std::vector<std::string>& args)
{
    if (access(kBinary.c_str(), X_OK) != 0 || access(kExample.c_str(), R_OK) != 0) {
        state.SkipWithError("kvcalc or the example data file is missing; build kvcalc first");
        return;
    }
    for (auto _ : state) {
        const int rc = runKvcalc(args);
        if (rc != 0) {
            state.SkipWithError(("kvcalc ended with " + std::to_string(rc)).c_str());
            return;
        }
    }
}

void BM_KvcalcReport(benchmark::State& state) { run(state, {kExample}); }
void BM_KvcalcJson(benchmark::State& state) { run(state, {"--json", kExample}); }
void BM_KvcalcAnalysis20(benchmark::State& state) { run(state, {"--analyza", "0", "1", "2.9", "0.1", kExample}); }

}  // namespace

BENCHMARK(BM_KvcalcReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KvcalcJson)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KvcalcAnalysis20)->Unit(benchmark::kMillisecond)->UseRealTime();
