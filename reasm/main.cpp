#include "common/run_time_error.h"
#include "reasm/quendo_program.h"

int main(int argc, char** argv) {
    try {
        return reasm::RunQuendo(argc, argv);
    } catch (const common::IoFailure& failure) {
        common::RunTimeError(failure.ErrorNumber, failure.FileName);
    }
}
