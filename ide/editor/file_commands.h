// The file and window commands of the IDE: open, new, change directory, show clipboard.
#pragma once

namespace ide {

class EditorWindow;
class IdeShell;

// Asks for a source file and opens it in a new window. The device programmer is disabled
// first (a cancelled dialog included); F9 is enabled once a name was chosen.
void OpenSourceFile(IdeShell& app);
// A new untitled window; enables F9 and disables the device programmer.
void NewSourceWindow(IdeShell& app);
// The change-directory dialog.
void ChangeDirectory(IdeShell& app);
// Brings the clipboard window to the front, shown and focused; none: nothing happens.
void ShowClipboard(EditorWindow* clipboard);

} // namespace ide
