// kvcalc: the exchanger calculation from the command line, without a window.
#include "cli/Batch.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return kv::cli::runCommandLine(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "kvcalc: neočekávaná chyba: " << e.what() << '\n';
        return kv::cli::ExitBadInput;
    }
}
