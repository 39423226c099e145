// A child program for the tests: writes its arguments, one a line, to the file named by
// RECORD_ARGS_FILE and ends with the status in RECORD_ARGS_STATUS (or by the signal in
// RECORD_ARGS_SIGNAL).
#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (const char* file = std::getenv("RECORD_ARGS_FILE")) {
        if (std::FILE* out = std::fopen(file, "wb")) {
            for (int i = 1; i < argc; ++i)
                std::fprintf(out, "%s\n", argv[i]);
            std::fclose(out);
        }
    }
    if (const char* signal = std::getenv("RECORD_ARGS_SIGNAL")) std::raise(std::atoi(signal));
    const char* status = std::getenv("RECORD_ARGS_STATUS");
    return status != nullptr ? std::atoi(status) : 0;
}
