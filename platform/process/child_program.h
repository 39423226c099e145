// Child programs: started without a shell, their arguments a list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ChildResult {
    bool started = false;
    int error = 0; // errno when the program could not be started
    // A normal end: the status in the low byte, 0 in the high byte; an end by a signal:
    // 1 in the high byte, the signal number in the low byte.
    std::uint16_t exitCode = 0;
};

// Runs the program (a path, no search) with the arguments after its name and waits for
// its end. The caller hands the terminal over around it (Suspend, Resume).
ChildResult RunChildProgram(const std::string& program, const std::vector<std::string>& arguments);

// The words of a parameter template, split at blanks; runs of blanks make no empty words.
std::vector<std::string> SplitTemplateWords(std::string_view text);

} // namespace platform
