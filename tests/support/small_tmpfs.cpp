#include "tests/support/small_tmpfs.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test_support {

SmallTmpfs::SmallTmpfs(const std::filesystem::path& directory, std::size_t bytes)
    : directory_(directory) {
    if (geteuid() != 0) {
        why_ = "mounting a tmpfs needs root";
        return;
    }
    // A namespace of its own, once per process; mounts in it stay out of the host's sight.
    static bool unshared =
        unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!unshared) {
        why_ = std::string("no mount namespace: ") + std::strerror(errno);
        return;
    }
    std::string options = "size=" + std::to_string(bytes);
    if (mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why_ = std::string("mount failed: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallTmpfs::~SmallTmpfs() {
    if (mounted_) umount2(directory_.c_str(), MNT_DETACH);
}

void SmallTmpfs::Fill(const std::filesystem::path& name) const {
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    char block[4096] = {};
    std::size_t size = sizeof block;
    // Smaller and smaller writes take up the last partial block as well.
    while (size > 0) {
        if (write(fd, block, size) < 0) size /= 2;
    }
    close(fd);
}

} // namespace test_support
