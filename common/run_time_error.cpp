#include "run_time_error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace common {

void RunTimeError(int errorNumber, std::string_view fileName) {
    std::fflush(stdout);
    std::string line = "Runtime error " + std::to_string(errorNumber) + ": " +
                       std::string(fileName) + ": " + std::strerror(errorNumber) + "\r\n";
    std::fputs(line.c_str(), stderr);
    std::exit(errorNumber > 0 && errorNumber < 256 ? errorNumber : 255);
}

} // namespace common
