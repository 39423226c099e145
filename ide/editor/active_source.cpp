#include "ide/editor/active_source.h"

#include "ide/editor/editor_window.h"
#include "ide/shared/error_box.h"
#include "platform/editor/editor_shared.h"

namespace ide {

std::string ActiveSourceName(IdeShell& app) {
    auto* window = dynamic_cast<EditorWindow*>(app.GetDesktop()->Current());
    if (window == nullptr) return "";
    platform::FileEditor* editor = window->Editor();
    if (editor == platform::Clipboard || editor->FileName().empty()) {
        ShowCentredError(
            {"Dieses Kommando kann nicht auf", window->Title() + " angewendet werden"});
        return "";
    }
    // The editor has reported why the save failed; nothing is assembled from a stale file.
    if (!editor->Save()) return "";
    return editor->FileName();
}

} // namespace ide
