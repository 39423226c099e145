// The "Editor-Kommandos" box: the editor's keys, shown by F1.
#pragma once

#include <array>
#include <memory>
#include <string>

namespace platform {
class Dialog;
}

namespace ide {

inline constexpr int KeyHelpLineCount = 12;
inline constexpr std::size_t KeyHelpWidth = 62;

// The twelve lines, each filled with blanks to 62 characters.
const std::array<std::string, KeyHelpLineCount>& KeyHelpLines();
// The second page's lines: the debugger's keys.
const std::array<std::string, KeyHelpLineCount>& DebugKeyHelpLines();

// 70 x 17, centred, the lines as static texts and a default "ENTER = OK" button; PgDn turns
// to the debugger's keys, PgUp back.
std::unique_ptr<platform::Dialog> BuildKeyHelpDialog();

} // namespace ide
