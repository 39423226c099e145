// A temporary directory tree that is the current directory while a test runs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace platform_test {

namespace fs = std::filesystem;

class TempTree {
public:
    // Names ending in '/' are directories, the others empty files.
    explicit TempTree(std::initializer_list<const char*> names) : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "filedialogs_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = fs::canonical(pattern);
        for (std::string name : names) {
            if (name.back() == '/')
                fs::create_directories(root_ / name);
            else
                std::ofstream(root_ / name).put('x');
        }
        fs::current_path(root_);
    }
    ~TempTree() {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const fs::path& Root() const { return root_; }
    std::string operator()(const std::string& relative) const {
        return (root_ / relative).string();
    }

private:
    fs::path previous_;
    fs::path root_;
};

// The tree most tests list: files of several cases, subdirectories, hidden entries.
inline TempTree SampleTree() {
    return TempTree{"Prog.PIC", "other.pic",     "Readme.txt", "data.PRN", ".hidden.pic", "noext",
                    "Sub/",     "Sub/inner.pic", "Sub/deep/",  "alpha/",   ".git/"};
}

} // namespace platform_test
