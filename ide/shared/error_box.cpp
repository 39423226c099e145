#include "ide/shared/error_box.h"

#include "platform/core/screen_names.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/static_text.h"

#include <string>

namespace ide {

namespace {

void ShowFileError(std::string_view format, std::string_view fileName) {
    platform::MessageBox(platform::FormatText(format, platform::NameForScreen(fileName)),
                         platform::mfError | platform::mfOKButton);
}

} // namespace

void ShowCentredError(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        if (!text.empty()) text += '\n';
        text += platform::CenterMark;
        text += line;
    }
    platform::MessageBox(text, platform::mfError | platform::mfOKButton);
}

void ShowReadError(std::string_view fileName) {
    ShowFileError("Fehler beim Lesen von Datei %s.", fileName);
}

void ShowCreateError(std::string_view fileName) {
    ShowFileError("Fehler beim Erzeugen von Datei %s.", fileName);
}

void ShowWriteError(std::string_view fileName) {
    ShowFileError("Fehler beim Schreiben von Datei %s.", fileName);
}

void ShowOutputIsSourceError(std::string_view fileName) {
    ShowFileError("Ausgabedatei %s ist die Quelldatei.", fileName);
}

} // namespace ide
