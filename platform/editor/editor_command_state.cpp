#include "editor_command_state.h"

#include "editor_core.h"
#include "editor_shared.h"
#include "platform/core/command_set.h"
#include "platform/core/commands.h"

namespace platform {

namespace {

const EditorCore* focusedEditor = nullptr;

void SetEnabled(std::uint16_t command, bool enable) {
    if (CommandEnabled(command) == enable) return;
    if (enable)
        EnableCommand(command);
    else
        DisableCommand(command);
}

} // namespace

void SetFocusedEditor(const EditorCore* editor) {
    focusedEditor = editor;
    RefreshEditorCommands();
}

const EditorCore* FocusedEditor() {
    return focusedEditor;
}

void RefreshEditorCommands() {
    const EditorCore* editor = focusedEditor;
    bool focused = editor != nullptr;
    bool clipboardUsable = focused && Clipboard != nullptr && Clipboard != editor;
    bool selection = focused && editor->HasSelection();
    SetEnabled(cmCut, clipboardUsable && selection);
    SetEnabled(cmCopy, clipboardUsable && selection);
    SetEnabled(cmPaste, clipboardUsable && Clipboard->HasSelection());
    SetEnabled(cmUndo, focused && editor->CanUndo());
    SetEnabled(cmClear, selection);
    for (std::uint16_t command : {cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain})
        SetEnabled(command, focused);
}

} // namespace platform
