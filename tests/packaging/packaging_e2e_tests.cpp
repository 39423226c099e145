// The tool set as a user installs it: the manual pages pass the linters, `cmake --install`
// lays out the tree under any prefix, and the Debian package installs and runs.
#include "tests/support/run_program.h"
#include "tests/support/tmux_session.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::FindInPath;
using test_support::FreshDirectory;
using test_support::RunProgram;

const std::vector<std::string> Programs = {"telmur", "quendo", "zorbin", "trazo"};
const std::vector<std::string> ManualPages = {"telmur.1", "quendo.1", "zorbin.1", "trazo.1"};
const std::vector<std::string> SharedFiles = {"p16c71.inc", "adc.pic", "blink.pic", "table.pic"};

const fs::path BuildTree = PIC_BINARY_DIR;

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Each linter that is installed reads every page and has nothing to say.
TEST(ManualPages, PassEveryInstalledLinter) {
    std::string mandoc = FindInPath("mandoc");
    std::string groff = FindInPath("groff");
    std::string lexgrog = FindInPath("lexgrog");
    if (mandoc.empty() && groff.empty() && lexgrog.empty())
        GTEST_SKIP() << "neither mandoc, groff nor lexgrog is installed";
    fs::path work = FreshDirectory("man_lint");
    for (const std::string& page : ManualPages) {
        SCOPED_TRACE(page);
        std::string file = BuildTree / "man" / page;
        ASSERT_TRUE(fs::exists(file));
        if (!mandoc.empty()) {
            auto lint = RunProgram(mandoc, {"-T", "lint", "-W", "warning", file}, work);
            EXPECT_EQ(lint.Status, 0);
            EXPECT_EQ(lint.Stdout + lint.Stderr, "");
        }
        if (!groff.empty()) {
            auto typeset = RunProgram(groff, {"-wall", "-man", "-Tutf8", "-z", file}, work);
            EXPECT_EQ(typeset.Status, 0);
            EXPECT_EQ(typeset.Stderr, "");
        }
        if (!lexgrog.empty()) {
            // lexgrog finds the NAME line that whatis and apropos show.
            auto whatis = RunProgram(lexgrog, {file}, work);
            EXPECT_EQ(whatis.Status, 0) << whatis.Stdout << whatis.Stderr;
            std::string program = page.substr(0, page.find('.'));
            EXPECT_NE(whatis.Stdout.find("\"" + program + " - "), std::string::npos)
                << whatis.Stdout;
        }
    }
}

TEST(Install, LaysOutTheTreeUnderAnyPrefix) {
    fs::path prefix = FreshDirectory("install") / "a prefix";
    auto install = RunProgram(CMAKE_PATH, {"--install", BuildTree, "--prefix", prefix}, BuildTree);
    ASSERT_EQ(install.Status, 0) << install.Stdout << install.Stderr;
    for (const std::string& program : Programs) {
        fs::path file = prefix / "bin" / program;
        EXPECT_TRUE(fs::exists(file)) << file;
        EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none) << file;
    }
    for (const std::string& name : SharedFiles)
        EXPECT_TRUE(fs::exists(prefix / "share/pic16c71-tools" / name)) << name;
    for (const std::string& page : ManualPages)
        EXPECT_TRUE(fs::exists(prefix / "share/man/man1" / page)) << page;
    EXPECT_TRUE(fs::exists(prefix / "share/doc/pic16c71-tools/README.md"));
}

TEST(DebianPackage, InstallsIntoAnEmptyRootAndRuns) {
    std::string dpkg = FindInPath("dpkg");
    std::string dpkgDeb = FindInPath("dpkg-deb");
    if (dpkg.empty() || dpkgDeb.empty()) GTEST_SKIP() << "dpkg is not installed";
    fs::path work = FreshDirectory("package");
    auto pack = RunProgram(CPACK_PATH,
                           {"-G", "DEB", "-B", work, "--config", BuildTree / "CPackConfig.cmake"},
                           BuildTree);
    ASSERT_EQ(pack.Status, 0) << pack.Stdout << pack.Stderr;
    fs::path package;
    for (const auto& entry : fs::directory_iterator(work))
        if (entry.path().extension() == ".deb") package = entry.path();
    ASSERT_FALSE(package.empty()) << pack.Stdout;

    auto depends = RunProgram(dpkgDeb, {"--field", package, "Depends"}, work);
    EXPECT_NE(depends.Stdout.find("libncursesw6"), std::string::npos) << depends.Stdout;

    fs::path root = work / "root";
    auto unpack = RunProgram(dpkg, {"-x", package, root}, work);
    ASSERT_EQ(unpack.Status, 0) << unpack.Stderr;
    fs::path bin = root / fs::path(INSTALL_PREFIX).relative_path() / "bin";
    for (const std::string& program : Programs) {
        SCOPED_TRACE(program);
        ASSERT_TRUE(fs::exists(bin / program));
        auto version = RunProgram(bin / program, {"--version"}, work);
        EXPECT_EQ(version.Status, 0);
        EXPECT_EQ(FirstLine(version.Stdout), program + " " + TOOL_SET_VERSION);
    }
}

} // namespace
