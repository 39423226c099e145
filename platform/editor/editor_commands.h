// The editor's own commands, which its key map yields.
#pragma once

#include "platform/core/commands.h"

#include <cstdint>

namespace platform {

// Keys become these before the editor carries them out.
enum : std::uint16_t {
    cmCharLeft = 500,
    cmCharRight,
    cmWordLeft,
    cmWordRight,
    cmLineStart,
    cmLineEnd,
    cmLineUp,
    cmLineDown,
    cmPageUp,
    cmPageDown,
    cmTextStart,
    cmTextEnd,
    cmNewLine,
    cmBackSpace,
    cmDelChar,
    cmDelWord,
    cmDelStart,
    cmDelEnd,
    cmDelLine,
    cmInsMode,
    cmStartSelect,
    cmHideSelect,
    cmIndentMode,
};

// Broadcast by an editor whose file name changed (infoPtr: the editor).
enum : std::uint16_t { cmEditorNameChanged = 75 };

// The movements, which extend the selection while it is being made.
inline bool IsCursorCommand(std::uint16_t command) {
    return command >= cmCharLeft && command <= cmTextEnd;
}

} // namespace platform
