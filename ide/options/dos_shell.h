// The DOS shell: the command interpreter as a child program.
#pragma once

#include "ide/shared/ide_shell.h"

#include <string>

namespace ide {

// COMSPEC, or SHELL where COMSPEC is not set; empty when neither names a program.
std::string CommandInterpreterName();

// Runs the command interpreter without arguments; with none, nothing starts.
void RunShell(IdeShell& app);

} // namespace ide
