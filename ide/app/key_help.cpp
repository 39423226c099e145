#include "ide/app/key_help.h"

#include "common/cp437.h"
#include "platform/core/commands.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/static_text.h"

namespace ide {

using common::operator""_cp437;

namespace {

std::string Padded(std::string_view text) {
    std::string line(text);
    line.resize(KeyHelpWidth, ' ');
    return line;
}

} // namespace

const std::array<std::string, KeyHelpLineCount>& KeyHelpLines() {
    static const std::array<std::string, KeyHelpLineCount> lines = {
        Padded("Cursor:                    Delete:           Modi:"),
        Padded("^S:links  ^A:Wort links    ^G:Zeichen        INS,^V: Insert"),
        Padded("^D:rechts ^F:Wort rechts   ^H:Zeichen links  ^O: autom.Einrück"_cp437),
        Padded("^E:auf    ^R:Seite auf     ^Y:ganze Zeile"),
        Padded("^X:ab     ^C:Seite ab      ^T:Wort           ^K: Blockbefehle"),
        Padded("^PgUp:Textanfang           DEL: Zeichen      ^Q: Suchbefehle"),
        Padded("^PgDn:Textende             ^U. Un-Do         ^L: weitersuchen"),
        Padded("End: Zeilenende  Home:Zeilenanfang"),
        Padded(" Clipboard: Shift-Ins: Clipboard in Text einfügen"_cp437),
        Padded("            Shift-Del: Ausschneiden + ins Clipboard legen"),
        Padded("            ^Ins     : ins Clipboard kopieren"),
        Padded("            ^Del     : Löschen"_cp437),
    };
    return lines;
}

std::unique_ptr<platform::Dialog> BuildKeyHelpDialog() {
    using namespace platform;
    auto dialog = std::make_unique<Dialog>(Rect(0, 0, 70, 17), "Editor-Kommandos");
    dialog->options |= ofCentered;
    for (int i = 1; i <= KeyHelpLineCount; ++i)
        dialog->Insert(std::make_unique<StaticText>(Rect(2, i, 69, i + 1), KeyHelpLines()[i - 1]));
    dialog->Insert(std::make_unique<Button>(Rect(10, 14, 27, 16), "ENTER = OK", cmOK, bfDefault));
    return dialog;
}

} // namespace ide
