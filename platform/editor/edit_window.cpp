#include "edit_window.h"

#include "editor_commands.h"
#include "editor_shared.h"
#include "file_editor.h"
#include "indicator.h"
#include "platform/core/screen_names.h"
#include "platform/views/scroll_bar.h"

#include <algorithm>

namespace platform {

EditWindow::EditWindow(const Rect& bounds, const std::string& fileName)
    : EditWindow(bounds, [&fileName](const Rect& interior, ScrollBar* hScrollBar,
                                     ScrollBar* vScrollBar, Indicator* indicator) {
          return std::make_unique<FileEditor>(interior, hScrollBar, vScrollBar, indicator,
                                              fileName);
      }) {}

namespace {

// The bottom line: corner, indicator from column 2, the scroll bar from column 18 up to the
// resize corner; a scroll bar too short for its two arrows and a track is left out.
constexpr int IndicatorLeft = 2;
constexpr int IndicatorRight = 16;
constexpr int ScrollBarLeft = 18;
constexpr int ShortestScrollBar = 3;

} // namespace

EditWindow::EditWindow(const Rect& bounds, const EditorFactory& makeEditor)
    : Window(bounds, "", WindowScheme::Blue) {
    hScrollBar_ = Insert(std::make_unique<ScrollBar>(Rect(0, 0, 2, 1)));
    vScrollBar_ = Insert(std::make_unique<ScrollBar>(Rect(0, 0, 1, 2)));
    indicator_ = Insert(std::make_unique<Indicator>(Rect(0, 0, 1, 1)));
    Layout();
    editor_ = Insert(makeEditor(Interior(), hScrollBar_, vScrollBar_, indicator_));
    SetTitle(EditorTitle());
}

void EditWindow::Layout() {
    Point size = Size();
    int bottom = size.y - 1;
    int barRight = size.x - 2;
    int barLeft = std::min(ScrollBarLeft, barRight);
    if (barRight - barLeft < ShortestScrollBar) barRight = barLeft;
    hScrollBar_->ChangeBounds(Rect(barLeft, bottom, barRight, size.y));
    vScrollBar_->ChangeBounds(Rect(size.x - 1, 1, size.x, size.y - 1));
    indicator_->ChangeBounds(
        Rect(IndicatorLeft, bottom, std::min(IndicatorRight, size.x - 2), size.y));
}

void EditWindow::ChangeBounds(const Rect& bounds) {
    Window::ChangeBounds(bounds);
    Layout();
}

std::string EditWindow::EditorTitle() const {
    if (Clipboard == editor_) return "Clipboard";
    if (editor_->FileName().empty()) return "Untitled";
    std::string title = NameForScreen(editor_->FileName());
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
