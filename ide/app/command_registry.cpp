// Every command number that meets in zorbin's event loop, by how it travels: a command goes
// to the focused views and the application, a broadcast to every view. Within each way a
// number must mean one thing; the build stops here when two share one. (The calculator's
// broadcasts share 100 to 103 with the IDE's commands, which never travel as broadcasts.)
// A new command number is entered here.
#include "ide/calc/calc_commands.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/commands.h"
#include "platform/dialogs/dialog_commands.h"
#include "platform/editor/editor_commands.h"

#include <cstdint>

namespace ide {

namespace {

using namespace platform;
using namespace calc;

// clang-format off
constexpr std::uint16_t Commands[] = {
    // the framework's
    cmValid, cmQuit, cmError, cmMenu, cmClose, cmZoom, cmResize, cmNext, cmPrev,
    cmOK, cmCancel, cmYes, cmNo, cmDefault,
    cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmTile, cmCascade,
    cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain, cmPasteText,
    // the editor's, from its key map
    cmCharLeft, cmCharRight, cmWordLeft, cmWordRight, cmLineStart, cmLineEnd, cmLineUp,
    cmLineDown, cmPageUp, cmPageDown, cmTextStart, cmTextEnd, cmNewLine, cmBackSpace,
    cmDelChar, cmDelWord, cmDelStart, cmDelEnd, cmDelLine, cmInsMode, cmStartSelect,
    cmHideSelect, cmIndentMode,
    // the IDE's
    cmIdeOpen, cmIdeNew, cmIdeChangeDir, cmIdeShell, cmIdeCalculator, cmIdeClipboard,
    cmIdeAssemble, cmIdeRunProgrammer, cmIdeOptions, cmIdeKeyHelp, cmIdeVideo80x25,
    cmIdeVideoHigh, cmIdeVideoSpecial, cmIdeAbout, cmIdePrintList,
    cmIdeDebugRun, cmIdeDebugStepOver, cmIdeDebugStepInto, cmIdeDebugRunToCursor,
    cmIdeDebugToggleBreakpoint, cmIdeDebugReset, cmIdeDebugRegisters, cmIdeDebugRam,
    cmIdeDebugPins, cmIdeDebugWatches, cmIdeDebugStop, cmIdeDebugOptions,
};

constexpr std::uint16_t Broadcasts[] = {
    // the framework's
    cmReceivedFocus, cmReleasedFocus, cmCommandSetChanged, cmScrollBarChanged,
    cmScrollBarClicked, cmGrabDefault, cmReleaseDefault, cmRecordHistory,
    cmListItemFocused, cmListItemSelected, cmEditorNameChanged,
    // the IDE's and the calculator's
    cmIdeGotoError,
    cmCalcKey, cmCalcHex, cmCalcDec, cmCalcClear,
};
// clang-format on

template <std::size_t N> consteval bool AllDifferent(const std::uint16_t (&numbers)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (numbers[i] == numbers[j]) return false;
    return true;
}

static_assert(AllDifferent(Commands), "two commands share a number");
static_assert(AllDifferent(Broadcasts), "two broadcasts share a number");

} // namespace

} // namespace ide
