#include "ide/editor/editor_window.h"

#include "ide/shared/ide_shell.h"

namespace ide {

using namespace platform;

EditorWindow::EditorWindow(const Rect& bounds, const std::string& fileName)
    : EditWindow(bounds, [&fileName](const Rect& interior, ScrollBar* hScrollBar,
                                     ScrollBar* vScrollBar, Indicator* indicator) {
          return std::make_unique<IdeEditor>(interior, hScrollBar, vScrollBar, indicator, fileName);
      }) {}

EditorWindow* NewEditorWindow(IdeShell& app, const std::string& fileName, bool visible) {
    Desktop* desktop = app.GetDesktop();
    auto window = app.ValidView(std::make_unique<EditorWindow>(desktop->Extent(), fileName));
    if (!window) return nullptr;
    if (!visible) window->Hide();
    return static_cast<EditorWindow*>(desktop->Insert(std::move(window)));
}

} // namespace ide
