#include "platform/process/child_program.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using platform::RunChildProgram;
using platform::SplitTemplateWords;

class ChildProgramTest : public ::testing::Test {
protected:
    std::filesystem::path record_ = std::filesystem::temp_directory_path() /
                                    ("child_args_" + std::to_string(getpid()) + ".txt");
    void TearDown() override { std::filesystem::remove(record_); }

    std::vector<std::string> Recorded() const {
        std::ifstream in(record_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(ChildProgramTest, ArgumentsArriveAsGivenAndNeverMeetAShell) {
    std::vector<std::string> words = {"C:\\WORK\\MY PROG.HEX", "$(touch pwned)", "*", "a;b|c", ""};
    std::vector<std::string> arguments = {record_.string(), "0"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    auto result = RunChildProgram(CHILD_HELPER, arguments);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(Recorded(), words);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(ChildProgramTest, ExitCodeCarriesStatusOrSignal) {
    struct Case {
        const char* status;
        std::uint16_t code;
    };
    const Case cases[] = {
        {"7", 0x0007},
        {"255", 0x00FF},
        {"signal:9", 0x0109},  // SIGKILL
        {"signal:15", 0x010F}, // SIGTERM
    };
    for (const auto& c : cases) {
        auto result = RunChildProgram(CHILD_HELPER, {record_.string(), c.status});
        ASSERT_TRUE(result.started) << c.status;
        EXPECT_EQ(result.exitCode, c.code) << c.status;
    }
}

TEST_F(ChildProgramTest, TerminalSignalsAreTheChildsWhileItRuns) {
    // The child's SIGINT ends the child, and the caller's own handling stays as it was.
    struct sigaction before {};
    sigaction(SIGINT, nullptr, &before);
    auto result = RunChildProgram("/bin/sh", {"-c", "kill -INT $$"});
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 0x0100 | SIGINT);
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, before.sa_handler);
}

TEST_F(ChildProgramTest, ProgramThatCannotStartIsReportedWithItsError) {
    auto missing = RunChildProgram("/nonexistent/programmer", {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, ENOENT);

    { std::ofstream(record_) << "not a program\n"; }
    auto notExecutable = RunChildProgram(record_.string(), {});
    EXPECT_FALSE(notExecutable.started);
    EXPECT_EQ(notExecutable.error, EACCES);
}

TEST(SplitTemplateWords, SplitsAtBlanksOnly) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"%p%f.HEX", {"%p%f.HEX"}},
        {"-p %p%f.HEX  -d 16C71 ", {"-p", "%p%f.HEX", "-d", "16C71"}},
        {"", {}},
        {"   ", {}},
        {"a\tb \"c d\"", {"a\tb", "\"c", "d\""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTemplateWords(c.text), c.words) << c.text;
}

} // namespace
