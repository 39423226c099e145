// The file of the active editor window, for assembling and the device programmer.
#pragma once

#include "ide/shared/ide_shell.h"

#include <string>

namespace ide {

// The focused window's file name after its editor saved the text. Empty when no editor
// window has the focus; also empty, after an error box, for the clipboard and an untitled
// window, and when the save failed or was declined.
std::string ActiveSourceName(IdeShell& app);

} // namespace ide
