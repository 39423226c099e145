#include "tests/layers/include_graph.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace layers {

namespace {

namespace fs = std::filesystem;

struct Module {
    std::string_view folder;
    std::vector<std::string_view> uses; // the modules it includes directly; the rest follows
};

// The graph, written down once: each module with the modules below it that it builds on.
// clang-format off
const std::vector<Module> Graph = {
    {"common",               {}},
    {"isa",                  {"common"}},
    {"asmcore",              {"isa"}},
    {"reasm",                {"isa"}},
    {"sim",                  {"isa"}},
    {"asmhost",              {"asmcore"}},             // the assembler's text-file host
    {"cliasm",               {"asmhost"}},
    {"simhost",              {"reasm", "sim"}},        // what trazo and the debugger share
    {"clisim",               {"simhost"}},

    {"platform/core",        {"common"}},
    {"platform/screen",      {"platform/core"}},      // the memory screen and scripted input
    {"platform/terminal",    {"platform/core", "platform/process"}}, // the ncurses backend
    {"platform/process",     {"common"}},             // child programs
    {"platform/views",       {"platform/core"}},
    {"platform/menus",       {"platform/core"}},
    {"platform/dialogs",     {"platform/views"}},
    {"platform/filedialogs", {"platform/dialogs"}},
    {"platform/editor",      {"platform/views"}},

    {"ide/config",           {"common"}},
    {"ide/calc",             {"platform/dialogs"}},
    {"ide/shared",           {"ide/config", "platform/dialogs", "platform/process"}},
    {"ide/editor",           {"ide/shared", "platform/editor", "platform/filedialogs",
                              "asmcore"}},             // its colours know the mnemonics
    {"ide/assemble",         {"ide/editor", "asmhost"}},
    {"ide/options",          {"ide/shared"}},
    {"ide/debug",            {"ide/assemble", "simhost"}},
    {"ide/app",              {"ide/calc", "ide/options", "ide/debug", "platform/menus",
                              "platform/terminal"}},

    // Tests, benchmarks and fuzz targets may use every module; nothing includes them.
    {"tests",                {"cliasm", "clisim", "ide/app", "platform/screen"}},
    {"bench",                {"cliasm", "clisim", "ide/app", "platform/screen"}},
};
// clang-format on

const Module* Find(std::string_view folder) {
    for (const Module& module : Graph)
        if (module.folder == folder) return &module;
    return nullptr;
}

void Reach(std::string_view folder, std::set<std::string_view>& reached) {
    if (!reached.insert(folder).second) return;
    if (const Module* module = Find(folder))
        for (std::string_view used : module->uses)
            Reach(used, reached);
}

bool IsSourceFile(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Folders that hold no sources of the tree: build trees, caches, version control.
bool Skipped(const fs::path& relative) {
    const std::string first = relative.begin()->string();
    return first.empty() || first[0] == '.' || first == "build" || first.rfind("build-", 0) == 0 ||
           first == "_deps";
}

// The path (relative to root) of a quoted include: beside the including file first, then
// from the root. A name found in neither place keeps its spelling (a generated header).
std::string Resolve(const fs::path& root, const fs::path& includer, const std::string& name) {
    const fs::path beside = (root / includer).parent_path() / name;
    if (fs::exists(beside))
        return fs::relative(fs::weakly_canonical(beside), root).generic_string();
    return fs::path(name).lexically_normal().generic_string();
}

bool IsCursesHeader(const std::string& name) {
    return name == "curses.h" || name == "ncurses.h" || name.rfind("ncursesw/", 0) == 0 ||
           name == "term.h";
}

// Where ncurses may be included: the terminal backend's own .cpp files, and its tests (the
// key table is checked against the terminal's key codes).
bool MayIncludeCurses(const std::string& file) {
    const bool inBackend = file.rfind("platform/terminal/", 0) == 0 &&
                           file.find('/', sizeof "platform/terminal/" - 1) == std::string::npos;
    return (inBackend && file.ends_with(".cpp")) || file.rfind("tests/platform/terminal/", 0) == 0;
}

} // namespace

std::string ModuleOf(std::string_view path) {
    std::string_view best;
    for (const Module& module : Graph) {
        const std::string_view folder = module.folder;
        if (path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
            path[folder.size()] == '/' && folder.size() > best.size())
            best = folder;
    }
    return std::string(best);
}

bool MayInclude(std::string_view from, std::string_view to) {
    std::set<std::string_view> reached;
    Reach(from, reached);
    return reached.count(to) != 0;
}

std::vector<Violation> CheckTree(const fs::path& root) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Violation> violations;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory() && Skipped(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsSourceFile(relative)) files.push_back(relative);
    }
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        const std::string name = file.generic_string();
        const std::string from = ModuleOf(name);
        if (from.empty()) {
            violations.push_back({name, 0, "lies in no module of the include graph"});
            continue;
        }
        std::ifstream in(root / file);
        std::string text;
        for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) continue;
            const std::string included = match[2];
            if (match[1] == "<") {
                if (IsCursesHeader(included) && !MayIncludeCurses(name))
                    violations.push_back(
                        {name, lineNumber,
                         "includes <" + included + ">: ncurses stays in platform/terminal/*.cpp"});
                continue;
            }
            const std::string target = Resolve(root, file, included);
            const std::string to = ModuleOf(target);
            if (to.empty() || MayInclude(from, to)) continue;
            violations.push_back(
                {name, lineNumber, "includes " + target + ": " + from + " may not use " + to});
        }
    }
    return violations;
}

} // namespace layers
