// What the IDE shows when the platform's editor asks: German messages, the file, find and
// replace dialogs, and the replacement prompt.
#pragma once

#include "platform/core/geometry.h"
#include "platform/editor/editor_shared.h"

#include <cstdint>

namespace platform {
class View;
}

namespace ide {

class IdeShell;

// The editor's message callback: answers the question with a box or a dialog and returns
// the command that answered it.
std::uint16_t EditorMessage(IdeShell& app, const platform::EditorQuestion& question);

// Where "Dieses Wort ersetzen ?" goes: 40 x 7, centred, near the top of the desktop; at its
// bottom instead when the cursor's screen row is not below the row after the prompt.
platform::Rect ReplacePromptBounds(const platform::View& desktop, platform::Point cursor);

} // namespace ide
