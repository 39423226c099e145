// The framework's own command numbers. Applications use 85 and 100 up.
#pragma once

#include <cstdint>

namespace platform {

enum : std::uint16_t {
    cmValid = 0, // asked of a view right after it was built
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,

    // Results that end a modal view.
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,

    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,

    // Broadcasts of the framework (infoPtr: the view concerned).
    cmReceivedFocus = 50,     // a view got the focus
    cmReleasedFocus = 51,     // a view lost the focus
    cmCommandSetChanged = 52, // the enabled commands changed since the last idle turn
    cmScrollBarChanged = 53,  // a scroll bar's value changed
    cmScrollBarClicked = 54,  // a scroll bar was clicked
    cmGrabDefault = 55,       // a button takes over the default role
    cmReleaseDefault = 56,    // a button gives the default role back
    cmRecordHistory = 57,     // a dialog ended with OK: history lists record their line
    // A text pasted into the terminal, to the focused view (infoPtr: the std::string, code
    // page 437, valid while the event is handled).
    cmPasteText = 60,
    // 61 to 79 are free for menus, dialogs and the editor.

    cmSave = 80,
    cmSaveAs = 81,
    cmFind = 82,
    cmReplace = 83,
    cmSearchAgain = 84,
};

} // namespace platform
