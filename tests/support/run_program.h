// Runs a program of the build, or an outside tool, and collects what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct ProgramResult {
    int Status = -1; // exit status, or 128 + signal
    std::string Stdout;
    std::string Stderr;
};

// Runs the program without a shell in workDir, with stdinText as its standard input.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::string& stdinText = "");

// The same as a user without root's privileges: as root, through setpriv as nobody (who
// must be able to reach workDir). False in Available() when that cannot be done here.
struct UnprivilegedRunner {
    static bool Available();
    static ProgramResult Run(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& workDir);
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh, empty directory under the test temp directory.
std::filesystem::path FreshDirectory(const std::string& name);

} // namespace test_support
