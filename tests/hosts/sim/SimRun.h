// Runs the built verdania-sim with arguments, as scripts and CI do, and hands back what it said.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace simtest {

struct RunResult {
    int exitCode;
    std::string output;
};

/// Runs verdania-sim with the arguments; with `withErrors` its standard error joins the output.
inline RunResult runSim(const std::string& args, bool withErrors = true) {
    const std::string command = std::string(VERDANIA_BINARY_DIR) + "/hosts/sim/verdania-sim " + args +
                                (withErrors ? " 2>&1" : " 2>/dev/null");
    RunResult result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

/// The text's lines, without their newlines.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

} // namespace simtest
