// A window holding a file editor with its scroll bars and indicator.
#pragma once

#include "platform/views/window.h"

#include <string>

namespace platform {

class FileEditor;

class EditWindow : public Window {
public:
    // An empty name gives an untitled text.
    EditWindow(const Rect& bounds, const std::string& fileName);

    FileEditor* Editor() const { return editor_; }
    // "Clipboard", "Untitled", or the editor's full file name.
    std::string EditorTitle() const;

    // The clipboard's window only hides.
    void Close() override;
    void HandleEvent(Event& event) override;

private:
    FileEditor* editor_;
};

} // namespace platform
