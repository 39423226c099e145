#include "ide/editor/editor_window.h"

#include "ide/app/ide_application.h"
#include "platform/editor/editor_commands.h"
#include "platform/editor/editor_shared.h"
#include "platform/editor/indicator.h"
#include "platform/views/scroll_bar.h"

namespace ide {

using namespace platform;

EditorWindow::EditorWindow(const Rect& bounds, const std::string& fileName)
    : Window(bounds, "", WindowScheme::Blue) {
    Point size = Size();
    auto* hScrollBar =
        Insert(std::make_unique<ScrollBar>(Rect(18, size.y - 1, size.x - 2, size.y)));
    auto* vScrollBar = Insert(std::make_unique<ScrollBar>(Rect(size.x - 1, 1, size.x, size.y - 1)));
    auto* indicator = Insert(std::make_unique<Indicator>(Rect(2, size.y - 1, 16, size.y)));
    editor_ = Insert(
        std::make_unique<IdeEditor>(Interior(), hScrollBar, vScrollBar, indicator, fileName));
    SetTitle(EditorTitle());
}

std::string EditorWindow::EditorTitle() const {
    if (Clipboard == editor_) return "Clipboard";
    if (editor_->FileName().empty()) return "Untitled";
    return editor_->FileName();
}

void EditorWindow::Close() {
    if (Clipboard == editor_ && !GetState(sfModal)) {
        Hide();
        return;
    }
    Window::Close();
}

void EditorWindow::HandleEvent(Event& event) {
    Window::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmEditorNameChanged &&
        event.message.infoPtr == editor_) {
        SetTitle(EditorTitle());
        ClearEvent(event);
    }
}

EditorWindow* NewEditorWindow(IdeApplication& app, const std::string& fileName, bool visible) {
    Desktop* desktop = app.GetDesktop();
    auto window = app.ValidView(std::make_unique<EditorWindow>(desktop->Extent(), fileName));
    if (!window) return nullptr;
    if (!visible) window->Hide();
    return static_cast<EditorWindow*>(desktop->Insert(std::move(window)));
}

} // namespace ide
