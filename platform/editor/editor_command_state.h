// The editing and file commands follow the focused editor: its selection, its undo
// history and the clipboard decide which are enabled.
#pragma once

namespace platform {

class EditorCore;

// The editor that has the focus now, nullptr for none.
void SetFocusedEditor(const EditorCore* editor);
const EditorCore* FocusedEditor();
// Enables and disables 20 to 24 and 80 to 84 for the focused editor; all disabled
// when no editor has the focus.
void RefreshEditorCommands();

} // namespace platform
