// The modules of the tree and the one-way graph of their includes, and the check that reads
// every #include of the tree against it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// The module a path (relative to the source root) lies in: its longest folder of the graph,
// or empty when it lies in none.
std::string ModuleOf(std::string_view path);

// Whether code of module `from` may include code of module `to`: its own, or one reached along
// the graph's arrows.
bool MayInclude(std::string_view from, std::string_view to);

struct Violation {
    std::string file; // relative to the source root
    int line;
    std::string text; // what is wrong, for the test's report
};

// Reads every header and source file under root (the build trees and hidden folders aside)
// and returns each include that breaks the graph, and each file that lies in no module.
std::vector<Violation> CheckTree(const std::filesystem::path& root);

} // namespace layers
