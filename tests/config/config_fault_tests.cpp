// Writes that cannot be done completely must leave ZORBIN.CFG as it was.
#include "ide/config/config_store.h"
#include "tests/config/config_test_support.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace config_tests;
using namespace ide::config;

namespace {

constexpr int ChildCannotDropRoot = 77;
constexpr uid_t Nobody = 65534;
const std::string OldContent = "; settings\r\n[main]OLD.PIC\r\n[prommer]BRENZO.EXE\r\n";

constexpr int NotStored = 4;

// The two operations that change the file: replacing a key and adding a missing one. Each
// returns whether it stored the value; only the write tells a failure to its caller.
struct Change {
    const char* name;
    std::function<bool()> run;
    bool reportsFailure;
};
const Change Changes[] = {
    {"write", [] { return WriteConfigKey("main", std::string(200, 'N')); }, true},
    {"define",
     [] {
         std::string value(200, 'D');
         DefineConfigKey("videospezimod", value, 24);
         return true;
     },
     false},
};

int FailedStatus(const Change& change) {
    return change.reportsFailure ? NotStored : 0;
}

enum class Privileges { Keep, DropRoot };

// Runs the change in a child process, so that its limits and its user stay there.
// Root ignores permission bits, so a child running as root first becomes nobody.
int RunInChild(const Change& change, Privileges privileges, rlim_t fileSizeLimit) {
    pid_t pid = fork();
    if (pid == 0) {
        if (privileges == Privileges::DropRoot && geteuid() == 0 &&
            (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(ChildCannotDropRoot);
        if (fileSizeLimit != RLIM_INFINITY) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{fileSizeLimit, fileSizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        }
        if (!OpenConfig("ZORBIN")) _exit(3);
        _exit(change.run() ? 0 : NotStored);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ConfigFault : public InTempDirectory {
protected:
    void SetUp() override {
        InTempDirectory::SetUp();
        if (geteuid() == 0) {
            ASSERT_EQ(chown(Directory().c_str(), Nobody, Nobody), 0);
        }
    }

    void FreshFile(mode_t mode) {
        std::filesystem::remove("ZORBIN.CFG");
        WriteFile("ZORBIN.CFG", OldContent);
        if (geteuid() == 0) {
            ASSERT_EQ(chown("ZORBIN.CFG", Nobody, Nobody), 0);
        }
        ASSERT_EQ(chmod("ZORBIN.CFG", mode), 0);
    }

    void ExpectOldFileAlone(const Change& change) {
        EXPECT_EQ(ReadFile(Directory() / "ZORBIN.CFG"), OldContent) << change.name;
        EXPECT_FALSE(Exists(Directory() / "ZORBIN.BAK")) << change.name;
    }
};

TEST_F(ConfigFault, ReadOnlyConfigFileIsNotReplaced) {
    for (const Change& change : Changes) {
        FreshFile(0444);
        int status = RunInChild(change, Privileges::DropRoot, RLIM_INFINITY);
        if (status == ChildCannotDropRoot) GTEST_SKIP() << "running as root without setuid";
        EXPECT_EQ(status, FailedStatus(change)) << change.name;
        ExpectOldFileAlone(change);
        EXPECT_FALSE(Exists("ZORBIN.$$$")) << change.name;
    }
}

TEST_F(ConfigFault, DirectoryNotWritable) {
    for (const Change& change : Changes) {
        ASSERT_EQ(chmod(Directory().c_str(), 0755), 0);
        FreshFile(0666);
        ASSERT_EQ(chmod(Directory().c_str(), 0555), 0);
        int status = RunInChild(change, Privileges::DropRoot, RLIM_INFINITY);
        if (status == ChildCannotDropRoot) GTEST_SKIP() << "running as root without setuid";
        EXPECT_EQ(status, FailedStatus(change)) << change.name;
        ExpectOldFileAlone(change);
        EXPECT_FALSE(Exists("ZORBIN.$$$")) << change.name;
    }
}

// A directory of that name stops the creation, for root as well.
TEST_F(ConfigFault, TempFileCannotBeCreated) {
    std::filesystem::create_directory("ZORBIN.$$$");
    for (const Change& change : Changes) {
        FreshFile(0666);
        EXPECT_EQ(RunInChild(change, Privileges::Keep, RLIM_INFINITY), FailedStatus(change))
            << change.name;
        ExpectOldFileAlone(change);
        EXPECT_TRUE(std::filesystem::is_directory("ZORBIN.$$$")) << change.name;
    }
}

// The file-size limit stops the temporary file part way, as a full disk would.
TEST_F(ConfigFault, DiskFullWhileWritingTheTempFile) {
    for (const Change& change : Changes) {
        FreshFile(0666);
        EXPECT_EQ(RunInChild(change, Privileges::Keep, OldContent.size() + 10),
                  FailedStatus(change))
            << change.name;
        ExpectOldFileAlone(change);
        EXPECT_FALSE(Exists("ZORBIN.$$$")) << change.name;
    }
}

// The same limit lets a write through that fits, so the faults above are the limit's doing.
TEST_F(ConfigFault, AWriteWithinTheLimitGoesThrough) {
    FreshFile(0666);
    Change small{"small write", [] { return WriteConfigKey("main", "N"); }, true};
    EXPECT_EQ(RunInChild(small, Privileges::Keep, OldContent.size() + 10), 0);
    EXPECT_EQ(ReadFile("ZORBIN.CFG"), "; settings\r\n[main]N\r\n[prommer]BRENZO.EXE\r\n");
    EXPECT_EQ(ReadFile("ZORBIN.BAK"), OldContent);
}

} // namespace
