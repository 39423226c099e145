#include "cliasm/telmur.h"
#include "common/run_time_error.h"

int main(int argc, char** argv) {
    try {
        return cliasm::RunTelmur(argc, argv);
    } catch (const common::IoFailure& failure) {
        common::RunTimeError(failure.ErrorNumber, failure.FileName);
    }
}
