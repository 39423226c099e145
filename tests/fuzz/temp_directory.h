// One temporary directory per fuzzing process, the current directory while an input runs.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fuzz {

// Enters the directory for its lifetime; libFuzzer's own relative paths (corpus, crash
// files) need the previous one back afterwards.
class InTempDirectory {
public:
    InTempDirectory() : previous_(open(".", O_RDONLY | O_DIRECTORY)) {
        if (previous_ < 0 || chdir(Directory().c_str()) != 0) std::abort();
        Empty();
    }
    ~InTempDirectory() {
        if (fchdir(previous_) != 0) std::abort();
        close(previous_);
    }
    InTempDirectory(const InTempDirectory&) = delete;
    InTempDirectory& operator=(const InTempDirectory&) = delete;

    // For a process that may not remove the directory at its end (a confined one): a child
    // made now, before the confinement and before any thread, removes it when this process
    // has ended and the child's end of a pipe reads its close.
    static void LeaveRemovalToChild() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        pid_t child = fork();
        if (child == 0) {
            close(ends[1]);
            char byte;
            ssize_t got;
            do
                got = read(ends[0], &byte, 1);
            while (got > 0 || (got < 0 && errno == EINTR));
            std::error_code ignored;
            std::filesystem::remove_all(Directory(), ignored);
            _exit(0);
        }
        close(ends[0]); // the other end stays open until this process ends
        if (child < 0) close(ends[1]);
    }

    // Prefers a memory file system, where the stores' syncs cost nothing.
    static const std::string& Directory() {
        // Left to the end of the process, for the clean-up that runs then.
        static const std::string& directory = *new std::string([] {
            const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
            std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/pic_fuzz_XXXXXX";
            if (mkdtemp(pattern.data()) == nullptr) std::abort();
            std::atexit([] {
                std::error_code ignored; // a confined process may not remove the directory itself
                std::filesystem::remove_all(Directory(), ignored);
            });
            return pattern;
        }());
        return directory;
    }

private:
    // Every input starts from an empty directory. Most of what an input leaves are files,
    // each removed in one call; a folder goes with all it holds.
    static void Empty() {
        DIR* directory = opendir(".");
        if (directory == nullptr) std::abort();
        std::vector<std::string> names;
        while (const dirent* entry = readdir(directory)) {
            std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        closedir(directory);
        for (const std::string& name : names)
            if (unlink(name.c_str()) != 0) std::filesystem::remove_all(name);
    }

    int previous_;
};

} // namespace fuzz
