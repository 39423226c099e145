#include "ide/options/dos_shell.h"

#include "ide/shared/run_child.h"

#include <cstdlib>

namespace ide {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string CommandInterpreterName() {
    std::string name = Environment("COMSPEC");
    return name.empty() ? Environment("SHELL") : name;
}

void RunShell(IdeShell& app) {
    std::string shell = CommandInterpreterName();
    if (shell.empty()) return;
    RunChild(app, shell, {}, "Type EXIT to return to ZORBIN...");
}

} // namespace ide
