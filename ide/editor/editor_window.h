// The IDE's editor windows: a window around the IDE's editor view, and how they are opened.
#pragma once

#include "ide/editor/ide_editor.h"
#include "platform/views/window.h"

#include <string>

namespace ide {

class IdeApplication;

class EditorWindow : public platform::Window {
public:
    // An empty name gives an untitled text; any other is loaded.
    EditorWindow(const platform::Rect& bounds, const std::string& fileName);

    IdeEditor* Editor() const { return editor_; }
    // "Clipboard", "Untitled", or the editor's full file name.
    std::string EditorTitle() const;

    // The clipboard's window only hides.
    void Close() override;
    // Follows the editor's file name in the title.
    void HandleEvent(platform::Event& event) override;

private:
    IdeEditor* editor_;
};

// A window over the whole desktop for the file (empty: untitled), inserted into the desktop
// (hidden unless visible, otherwise focused); nullptr when it could not get its text, which
// the editor has reported.
EditorWindow* NewEditorWindow(IdeApplication& app, const std::string& fileName, bool visible);

} // namespace ide
