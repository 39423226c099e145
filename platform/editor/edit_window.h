// A window holding a file editor with its scroll bars and indicator.
#pragma once

#include "platform/views/window.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class FileEditor;
class Indicator;
class ScrollBar;

class EditWindow : public Window {
public:
    // An empty name gives an untitled text.
    EditWindow(const Rect& bounds, const std::string& fileName);

    FileEditor* Editor() const { return editor_; }
    // "Clipboard", "Untitled", or the editor's full file name as the screen shows it,
    // followed by " (UTF-8)" for a file edited through its UTF-8 form.
    std::string EditorTitle() const;

    // The clipboard's window only hides.
    void Close() override;
    // Lays the scroll bars and the indicator out anew, so that they stay inside the
    // frame whatever sizes the window passed through.
    void ChangeBounds(const Rect& bounds) override;
    // Follows the editor's file name in the title.
    void HandleEvent(Event& event) override;

protected:
    // Makes the editor view for the interior, wired to the window's scroll bars and indicator.
    using EditorFactory = std::function<std::unique_ptr<FileEditor>(
        const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, Indicator* indicator)>;

    // The same window around an editor of a derived kind.
    EditWindow(const Rect& bounds, const EditorFactory& makeEditor);

private:
    void Layout();

    FileEditor* editor_;
    ScrollBar* hScrollBar_;
    ScrollBar* vScrollBar_;
    Indicator* indicator_;
};

} // namespace platform
