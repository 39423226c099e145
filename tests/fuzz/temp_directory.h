// One temporary directory per fuzzing process, the current directory while an input runs.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

// Enters the directory for its lifetime; libFuzzer's own relative paths (corpus, crash
// files) need the previous one back afterwards.
class InTempDirectory {
public:
    InTempDirectory() : previous_(open(".", O_RDONLY | O_DIRECTORY)) {
        if (previous_ < 0 || chdir(Directory().c_str()) != 0) std::abort();
        // Every input starts from an empty directory.
        for (const auto& entry : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(entry.path());
    }
    ~InTempDirectory() {
        if (fchdir(previous_) != 0) std::abort();
        close(previous_);
    }
    InTempDirectory(const InTempDirectory&) = delete;
    InTempDirectory& operator=(const InTempDirectory&) = delete;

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
    int previous_;
};

} // namespace fuzz
