#include "edit_window.h"

#include "editor_commands.h"
#include "editor_shared.h"
#include "file_editor.h"
#include "indicator.h"
#include "platform/views/scroll_bar.h"

namespace platform {

EditWindow::EditWindow(const Rect& bounds, const std::string& fileName)
    : EditWindow(bounds, [&fileName](const Rect& interior, ScrollBar* hScrollBar,
                                     ScrollBar* vScrollBar, Indicator* indicator) {
          return std::make_unique<FileEditor>(interior, hScrollBar, vScrollBar, indicator,
                                              fileName);
      }) {}

EditWindow::EditWindow(const Rect& bounds, const EditorFactory& makeEditor)
    : Window(bounds, "", WindowScheme::Blue) {
    Point size = Size();
    auto* hScrollBar =
        Insert(std::make_unique<ScrollBar>(Rect(18, size.y - 1, size.x - 2, size.y)));
    auto* vScrollBar = Insert(std::make_unique<ScrollBar>(Rect(size.x - 1, 1, size.x, size.y - 1)));
    auto* indicator = Insert(std::make_unique<Indicator>(Rect(2, size.y - 1, 16, size.y)));
    editor_ = Insert(makeEditor(Interior(), hScrollBar, vScrollBar, indicator));
    SetTitle(EditorTitle());
}

std::string EditWindow::EditorTitle() const {
    if (Clipboard == editor_) return "Clipboard";
    if (editor_->FileName().empty()) return "Untitled";
    std::string title = editor_->FileName();
    if (editor_->Encoding() == FileEncoding::Utf8) title += " (UTF-8)";
    return title;
}

void EditWindow::Close() {
    if (Clipboard == editor_ && !GetState(sfModal)) {
        Hide();
        return;
    }
    Window::Close();
}

void EditWindow::HandleEvent(Event& event) {
    Window::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmEditorNameChanged &&
        event.message.infoPtr == editor_) {
        SetTitle(EditorTitle());
        ClearEvent(event);
    }
}

} // namespace platform
