// Writes its arguments after the first two to FILE, one a line, then ends with STATUS,
// or by the signal N when STATUS is "signal:N".  Usage: child_helper FILE STATUS ARGS...
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) return 99;
    {
        std::ofstream out(argv[1]);
        for (int i = 3; i < argc; ++i)
            out << argv[i] << '\n';
    }
    std::string status = argv[2];
    if (status.rfind("signal:", 0) == 0) {
        std::signal(std::atoi(status.c_str() + 7), SIG_DFL);
        std::raise(std::atoi(status.c_str() + 7));
    }
    return std::atoi(status.c_str());
}
