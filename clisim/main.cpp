#include "clisim/trazo_program.h"
#include "common/run_time_error.h"

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    try {
        int status = clisim::RunTrazo(args, std::cout, std::cerr);
        std::cout.flush();
        if (!std::cout) common::RunTimeError(EIO, "standard output");
        return status;
    } catch (const common::IoFailure& failure) {
        common::RunTimeError(failure.ErrorNumber, failure.FileName);
    }
}
