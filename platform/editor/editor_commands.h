// Command numbers of the file editor, and the editor commands its key map yields.
#pragma once

#include <cstdint>

namespace platform {

enum : std::uint16_t {
    cmQuit = 1,
    cmClose = 4,
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmSave = 80,
    cmSaveAs = 81,
    cmFind = 82,
    cmReplace = 83,
    cmSearchAgain = 84,
};

// The editor's own commands: keys become these before the editor carries them out.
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

// The movements, which extend the selection while it is being made.
inline bool IsCursorCommand(std::uint16_t command) {
    return command >= cmCharLeft && command <= cmTextEnd;
}

} // namespace platform
