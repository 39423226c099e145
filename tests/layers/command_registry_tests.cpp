// The command registry of zorbin's event loop lists every command number of the framework
// and the IDE: one left out would escape its check for collisions.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The cm... enumerators of the headers below a folder: each on a line of its own, or
// given a number.
std::set<std::string> CommandNames(const fs::path& folder) {
    static const std::regex ownLine(R"(^\s*(cm[A-Z]\w*)\s*(=[^,]*)?,?\s*(//.*)?$)");
    static const std::regex numbered(R"(\b(cm[A-Z]\w*)\s*=\s*\d)");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, ownLine) || std::regex_search(line, match, numbered))
                names.insert(match[1]);
        }
    }
    return names;
}

TEST(CommandRegistry, EveryCommandNumberOfTheFrameworkAndTheIdeIsEntered) {
    const fs::path root = PIC_SOURCE_DIR;
    const std::string registry = ReadText(root / "ide/app/command_registry.cpp");
    std::set<std::string> names = CommandNames(root / "platform");
    names.merge(CommandNames(root / "ide"));
    EXPECT_GT(names.size(), 80u); // the headers were found
    for (const std::string& name : names)
        EXPECT_TRUE(std::regex_search(registry, std::regex("\\b" + name + "\\b")))
            << name << " is missing from ide/app/command_registry.cpp";
}

} // namespace
