// The IDE's editor windows: the platform's edit window around the IDE's editor view, and
// how they are opened.
#pragma once

#include "ide/editor/ide_editor.h"
#include "platform/editor/edit_window.h"

#include <string>

namespace ide {

class IdeShell;

class EditorWindow : public platform::EditWindow {
public:
    // An empty name gives an untitled text; any other is loaded.
    EditorWindow(const platform::Rect& bounds, const std::string& fileName);

    IdeEditor* Editor() const { return static_cast<IdeEditor*>(EditWindow::Editor()); }
};

// A window over the whole desktop for the file (empty: untitled), inserted into the desktop
// (hidden unless visible, otherwise focused); nullptr when it could not get its text, which
// the editor has reported.
EditorWindow* NewEditorWindow(IdeShell& app, const std::string& fileName, bool visible);

} // namespace ide
