// The shell's table of commands: what each IDE command (and tile and cascade) does.
#pragma once

#include <cstdint>

namespace ide {

class IdeApplication;

// Carries out a command of the table; false for any other command.
bool DispatchCommand(IdeApplication& app, std::uint16_t command);

} // namespace ide
