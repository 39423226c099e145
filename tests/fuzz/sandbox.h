// Confines the process (and every child it starts) with Landlock: files may be written only
// beneath the given directories, and programs run only from the toolchain's directories
// (ASan's symbolizer and the loader), so whatever the fuzzer makes the program do stays there.
#pragma once

#include <cstdint>
#include <fcntl.h>
#include <linux/landlock.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fuzz {

// False when the kernel has no Landlock or a rule cannot be set.
inline bool ConfineWrites(const std::vector<std::string>& writable) {
    constexpr std::uint64_t Truncate = 1ULL << 14; // from ABI 3 on
    long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 2) return false;
    const std::uint64_t write = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                                LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                                LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                                LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM |
                                LANDLOCK_ACCESS_FS_REFER | (abi >= 3 ? Truncate : 0);
    landlock_ruleset_attr ruleset{};
    ruleset.handled_access_fs = write | LANDLOCK_ACCESS_FS_EXECUTE;
    int rules = static_cast<int>(syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rules < 0) return false;
    auto allow = [rules](const std::string& path, std::uint64_t access) {
        int fd = open(path.c_str(), O_PATH | O_CLOEXEC);
        if (fd < 0) return false;
        landlock_path_beneath_attr beneath{access, fd};
        bool added =
            syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
        close(fd);
        return added;
    };
    bool ok = true;
    for (const std::string& path : writable)
        ok = ok && allow(path, write);
    for (const char* path : {"/usr/lib/llvm-14/bin", "/usr/lib/x86_64-linux-gnu", "/usr/lib64"})
        if (access(path, F_OK) == 0) ok = ok && allow(path, LANDLOCK_ACCESS_FS_EXECUTE);
    ok = ok && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return ok;
}

} // namespace fuzz
