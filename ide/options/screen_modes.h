// F7, Alt-F7 and Shift-F7: the three screen modes.
#pragma once

#include "ide/shared/ide_shell.h"

#include <cstdint>

namespace ide {

// command is cmIdeVideo80x25, cmIdeVideoHigh or cmIdeVideoSpecial. On a monochrome screen
// only the first acts (mode 7).
void SetScreenModeCommand(IdeShell& app, std::uint16_t command);

} // namespace ide
