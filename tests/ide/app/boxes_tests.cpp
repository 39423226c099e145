// The "Editor-Kommandos" box and the about box.
#include "ide/app/key_help.h"
#include "ide/shared/ide_commands.h"
#include "tests/ide/app/shell_fixture.h"

namespace {

using namespace platform;
using common::operator""_cp437;
using shell_test::ShellFixture;

// 70 x 17 centred on the 80 x 23 desktop, which starts below the menu bar.
constexpr int HelpLeft = 5, HelpTop = 1 + 3;

TEST_F(ShellFixture, KeyHelpShowsTheTwelveLinesInItsBox) {
    const std::pair<int, std::string> lines[] = {
        {1, "Cursor:                    Delete:           Modi:"},
        {3, std::string("^D:rechts ^F:Wort rechts   ^H:Zeichen links  ^O: autom.Einrück"_cp437)},
        {9, std::string(" Clipboard: Shift-Ins: Clipboard in Text einfügen"_cp437)},
        {12, std::string("            ^Del     : Löschen"_cp437)},
    };
    input_.AddKeys({kbF1});
    input_.AddProbe([&] {
        EXPECT_NE(Row(HelpTop).find("Editor-Kommandos"), std::string::npos);
        EXPECT_EQ(screen_.CharAt(HelpLeft, HelpTop), 0xC9);           // top left corner
        EXPECT_EQ(screen_.CharAt(HelpLeft + 69, HelpTop + 16), 0xBC); // bottom right corner
        for (const auto& [i, text] : lines) {
            std::string shown = Row(HelpTop + i).substr(HelpLeft + 2, 62);
            EXPECT_EQ(shown, text + std::string(62 - text.size(), ' ')) << i;
        }
        EXPECT_NE(Row(HelpTop + 14).find("ENTER = OK"), std::string::npos);
    });
    input_.AddKeys({kbPgDn});
    input_.AddProbe([&] {
        EXPECT_NE(Row(HelpTop).find("Debugger-Kommandos"), std::string::npos);
        EXPECT_EQ(Row(HelpTop + 2).substr(HelpLeft + 2, 62), ide::DebugKeyHelpLines()[1]);
    });
    input_.AddKeys({kbPgUp});
    input_.AddProbe([&] {
        EXPECT_NE(Row(HelpTop).find("Editor-Kommandos"), std::string::npos);
        EXPECT_EQ(Row(HelpTop + 1).substr(HelpLeft + 2, 62), ide::KeyHelpLines()[0]);
    });
    input_.AddKeys({kbEnter});
    input_.AddProbe([&] { EXPECT_FALSE(Shows("Editor-Kommandos")); });
    input_.AddKeys({kbF1, kbEsc});
    input_.AddProbe([&] { EXPECT_FALSE(Shows("Editor-Kommandos")); });
    Run();
}

TEST_F(ShellFixture, AboutBoxShowsThreeCentredLines) {
    // The standard box: 40 x 9 at (20, 7) of the desktop; its text from column 3, 35 wide.
    auto centredAt = [](std::string_view text) {
        return 20 + 3 + (35 - static_cast<int>(text.size())) / 2;
    };
    input_.Add(Event::Command(ide::cmIdeAbout));
    input_.AddProbe([&] {
        const std::string lines[] = {
            "Entwicklungsumgebung", std::string("für PIC 16C71 (MicroChip)"_cp437), "Version 1.02"};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(static_cast<int>(Row(1 + 7 + 2 + i).find(lines[i])), centredAt(lines[i]))
                << lines[i];
    });
    input_.AddKeys({kbEnter});
    Run();
}

TEST_F(ShellFixture, TheAboutItemAnswersItsUmlautAndThePlainLetter) {
    for (char letter : {'u', '\x81'}) {
        input_.AddKeys({kbAltSpace});
        input_.AddText(std::string(1, letter));
        input_.AddProbe([&] { EXPECT_TRUE(Shows("Version 1.02")) << int(letter); });
        input_.AddKeys({kbEnter});
    }
    Run();
}

} // namespace
