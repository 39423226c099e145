// A small tmpfs of the test's own, to make a disk really run full.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

class SmallTmpfs {
public:
    // Mounts a tmpfs of the size at directory (which must exist) in a mount namespace of
    // this process, so it vanishes with the process. Mounted() tells whether that worked
    // (it needs root); a test without it skips itself.
    SmallTmpfs(const std::filesystem::path& directory, std::size_t bytes);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }

    // Writes a file of that name until the file system is full.
    void Fill(const std::filesystem::path& name) const;

private:
    std::filesystem::path directory_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace test_support
