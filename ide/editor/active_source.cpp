#include "ide/editor/active_source.h"

#include "ide/assemble/error_box.h"
#include "ide/editor/editor_window.h"

namespace ide {

std::string ActiveSourceName(IdeApplication& app) {
    auto* window = dynamic_cast<EditorWindow*>(app.GetDesktop()->Current());
    if (window == nullptr) return "";
    std::string title = window->Title();
    if (title.empty() || title == "Clipboard" || title == "Untitled") {
        ShowCentredError({"Dieses Kommando kann nicht auf", title + " angewendet werden"});
        return "";
    }
    window->Editor()->Save();
    return title;
}

} // namespace ide
