#include "tests/support/run_program.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

namespace fs = std::filesystem;

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const fs::path& workDir, const std::string& stdinText) {
    // The streams go through files beside workDir, so no pipe can fill up; the folder is this
    // process's own, since tests that run at the same time may share a workDir.
    fs::path streams = workDir.parent_path() /
                       (workDir.filename().string() + "." + std::to_string(getpid()) + ".streams");
    fs::create_directories(streams);
    WriteFileBytes(streams / "stdin", stdinText);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child == 0) {
        auto redirect = [](const fs::path& path, int flags, int target) {
            int fd = open(path.c_str(), flags, 0644);
            if (fd < 0 || dup2(fd, target) < 0) _exit(126);
            close(fd);
        };
        redirect(streams / "stdin", O_RDONLY, 0);
        redirect(streams / "stdout", O_WRONLY | O_CREAT | O_TRUNC, 1);
        redirect(streams / "stderr", O_WRONLY | O_CREAT | O_TRUNC, 2);
        if (chdir(workDir.c_str()) != 0) _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProgramResult result;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "cannot run " << program;
        return result;
    }
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Stdout = ReadFileBytes(streams / "stdout");
    result.Stderr = ReadFileBytes(streams / "stderr");
    fs::remove_all(streams);
    return result;
}

namespace {
const char* const Setpriv = "/usr/bin/setpriv";
}

bool UnprivilegedRunner::Available() {
    return geteuid() != 0 || access(Setpriv, X_OK) == 0;
}

ProgramResult UnprivilegedRunner::Run(const std::string& program,
                                      const std::vector<std::string>& args,
                                      const fs::path& workDir) {
    if (geteuid() != 0) return RunProgram(program, args, workDir);
    std::vector<std::string> dropped = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                        program};
    dropped.insert(dropped.end(), args.begin(), args.end());
    return RunProgram(Setpriv, dropped, workDir);
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path FreshDirectory(const std::string& name) {
    // The process number keeps parallel runs of several build trees apart.
    fs::path dir =
        fs::path(testing::TempDir()) / ("reasm_" + std::to_string(getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace test_support
