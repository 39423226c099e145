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

const std::array<std::string, KeyHelpLineCount>& DebugKeyHelpLines() {
    static const std::array<std::string, KeyHelpLineCount> lines = {
        Padded("Debugger:"),
        Padded("Ctrl-F9 : laufen bis Haltepunkt, SLEEP oder Esc"),
        Padded("F8      : ein Schritt, ein CALL bis zur Rückkehr"_cp437),
        Padded("Shift-F8: ein Schritt, auch in ein Unterprogramm"),
        Padded("F4      : laufen bis zur Zeile des Cursors"),
        Padded("Ctrl-F8 : Haltepunkt der Zeile setzen/löschen"_cp437),
        Padded("Ctrl-F2 : Reset"),
        Padded("Fenster im Menü Debug:"_cp437),
        Padded("  RAM     Enter: Wert ändern"_cp437),
        Padded("  Pins    Leertaste: Eingang umschalten, Enter: Spannung"),
        Padded("  Watches Ins: hinzufügen, Del: entfernen"_cp437),
        Padded("PgUp: Editor-Kommandos"),
    };
    return lines;
}

namespace {

// The box turns its pages with PgDn and PgUp.
class KeyHelpDialog : public platform::Dialog {
public:
    KeyHelpDialog() : Dialog(platform::Rect(0, 0, 70, 17), "Editor-Kommandos") {
        using namespace platform;
        options |= ofCentered;
        for (int i = 1; i <= KeyHelpLineCount; ++i)
            lines_[static_cast<std::size_t>(i - 1)] = Insert(std::make_unique<StaticText>(
                Rect(2, i, 69, i + 1), KeyHelpLines()[static_cast<std::size_t>(i - 1)]));
        Insert(std::make_unique<Button>(Rect(10, 14, 27, 16), "ENTER = OK", cmOK, bfDefault));
    }

    void HandleEvent(platform::Event& event) override {
        if (event.what == platform::evKeyDown && (event.keyDown.keyCode == platform::kbPgDn ||
                                                  event.keyDown.keyCode == platform::kbPgUp)) {
            bool debugger = event.keyDown.keyCode == platform::kbPgDn;
            SetTitle(debugger ? "Debugger-Kommandos" : "Editor-Kommandos");
            const auto& texts = debugger ? DebugKeyHelpLines() : KeyHelpLines();
            for (std::size_t i = 0; i < lines_.size(); ++i)
                lines_[i]->SetText(texts[i]);
            DrawView();
            ClearEvent(event);
            return;
        }
        Dialog::HandleEvent(event);
    }

private:
    std::array<platform::StaticText*, KeyHelpLineCount> lines_{};
};

} // namespace

std::unique_ptr<platform::Dialog> BuildKeyHelpDialog() {
    return std::make_unique<KeyHelpDialog>();
}

} // namespace ide
