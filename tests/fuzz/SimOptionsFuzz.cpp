// The simulator's command line: fuzzed arguments (separated by NUL or newline bytes) after "world",
// with "--minutes 0" last so an accepted line builds the stage's world and ends it at once; every
// line is taken or refused with a message, never a fault.
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <string>
#include <vector>

int VerdaniaSimMain(int argc, char** argv);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // The simulator prints its tables and refusals; a fuzzer run has no reader for them.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    std::vector<std::string> args = {"verdania-sim", "world"};
    for (std::string& arg : fuzz::Arguments(data, size)) {
        args.push_back(std::move(arg));
    }
    args.insert(args.end(), {"--minutes", "0"});
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    VerdaniaSimMain(static_cast<int>(args.size()), argv.data());
    return 0;
}
