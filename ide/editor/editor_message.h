// What the IDE shows when the platform's editor asks: German messages, the file, find and
// replace dialogs, and the replacement prompt.
#pragma once

#include "platform/core/geometry.h"

#include <cstdint>

namespace platform {
class View;
}

namespace ide {

class IdeShell;

// The editor's message callback: code is one of platform's ed... codes, info what that code
// carries. Returns the command that answered it.
std::uint16_t EditorMessage(IdeShell& app, std::uint16_t code, void* info);

// Where "Dieses Wort ersetzen ?" goes: 40 x 7, centred, near the top of the desktop; at its
// bottom instead when the cursor's screen row is not below the row after the prompt.
platform::Rect ReplacePromptBounds(const platform::View& desktop, platform::Point cursor);

} // namespace ide
