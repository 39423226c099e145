#include "platform/dialogs/message_box.h"
#include "platform/dialogs/static_text.h"
#include "tests/support/dialog_fixture.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

TEST(FormatText, SubstitutesArgumentAndCutsToLimit) {
    struct Case {
        const char* format;
        const char* argument;
        std::string expected;
    };
    const Case cases[] = {
        {"Fehler beim Lesen von Datei %s.", "C:\\A.PIC", "Fehler beim Lesen von Datei C:\\A.PIC."},
        {"%s wurde ge\x84ndert. Speichern ?", "X", "X wurde ge\x84ndert. Speichern ?"},
        {"100%% %s", "sicher", "100% sicher"},
        {"kein Platzhalter", "x", "kein Platzhalter"},
        {"am Ende %", "x", "am Ende %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.format, c.argument), c.expected);
    EXPECT_EQ(FormatText("%s", std::string(300, 'n')).size(), MessageTextLimit);
}

TEST_F(DialogTest, StandardBoxIsCentredOnTheDesktopWithCentredTextAndButtons) {
    // The desktop is rows 1 to 23: the 40 x 9 box lies at columns 20-59, screen rows 8-16.
    Check([&] {
        EXPECT_NE(screen.TextAt(20, 8, 40).find("Information"), std::string::npos);
        EXPECT_EQ(screen.CharAt(20, 8), 0xC9); // active frame corner
        EXPECT_EQ(screen.CharAt(59, 16), 0xBC);
        // Text area columns 23-57 (34 wide): centred lines.
        EXPECT_EQ(screen.TextAt(23, 10, 34), "  Dieses Kommando kann nicht auf  ");
        EXPECT_EQ(screen.TextAt(23, 11, 34), "    Untitled angewendet werden    ");
        // Three buttons of 10 with gaps of 2: 34 columns from column 23 of the screen.
        EXPECT_EQ(screen.TextAt(23, 14, 9), "   Yes   ");
        EXPECT_EQ(screen.TextAt(35, 14, 9), "    No   ");
        EXPECT_EQ(screen.TextAt(47, 14, 9), "  Cancel ");
        EXPECT_EQ(screen.AttrAt(26, 14),
                  ColorOf(WindowScheme::Gray, WindowColor::ButtonShortcut)); // the Y
    });
    input.Add(Typed('n'));
    EXPECT_EQ(MessageBox("\x03"
                         "Dieses Kommando kann nicht auf\n\x03Untitled angewendet werden\n",
                         mfInformation | mfYesNoCancel),
              cmNo);
}

TEST_F(DialogTest, BoxButtonsAnswerWithTheirCommands) {
    struct Case {
        std::vector<Event> keys;
        std::uint16_t flags;
        std::uint16_t result;
    };
    const Case cases[] = {
        {{Event::Key(kbEnter)}, mfYesNoCancel, cmYes}, // the first button is the default
        {{Event::Key(kbAltN)}, mfYesNoCancel, cmNo},
        {{Event::Key(kbTab), Event::Key(kbTab), Event::Key(kbSpace)}, mfYesNoCancel, cmCancel},
        {{Event::Key(kbEsc)}, mfYesNoCancel, cmCancel},
        {{Typed('k')}, mfError | mfOKButton, cmOK},
        {{Event::Key(kbEnter)}, mfError | mfOKButton, cmOK},
    };
    for (const Case& c : cases) {
        for (const Event& e : c.keys)
            input.Add(e);
        EXPECT_EQ(MessageBox("text", c.flags), c.result);
        EXPECT_TRUE(input.Exhausted());
    }
}

TEST_F(DialogTest, BoxInAGivenRectangle) {
    // The IDE's result box: (40, 11)-(78, 17) on the desktop, screen rows 12 to 17.
    Check([&] {
        EXPECT_EQ(screen.CharAt(40, 12), 0xC9);
        EXPECT_EQ(screen.CharAt(77, 17), 0xBC);
        EXPECT_NE(screen.TextAt(40, 12, 38).find("Error"), std::string::npos);
        EXPECT_EQ(screen.TextAt(43, 14, 10), "Success !!");
        EXPECT_EQ(screen.TextAt(54, 15, 9), "    OK   ");
    });
    EXPECT_EQ(MessageBoxRect(Rect(40, 11, 78, 17), "Success !!", mfError | mfOKButton), cmCancel);
}

TEST(FitMessageBox, ATextThatDoesNotFitWidensTheBoxThenHeightensIt) {
    const Rect result(40, 11, 78, 17);
    const Point desktop{80, 23};
    struct Case {
        std::string text;
        Rect fitted;
    };
    const Case cases[] = {
        {"\x03Success !!", result}, // fits: place and size kept
        {"\x03kann Datei \"defs.inc\" nicht finden", Rect(40, 11, 79, 17)},
        {"\x03kann Datei \"/home/user/projects/a/b/defs.inc\" nicht finden", Rect(17, 11, 80, 17)},
        {std::string(200, 'x'), Rect(0, 11, 80, 19)},       // 75 a row: three rows
        {std::string(255, 'x') + " ", Rect(0, 11, 80, 20)}, // cut to 255: four rows
    };
    for (const Case& c : cases) {
        Rect fitted = FitMessageBox(result, c.text, desktop);
        EXPECT_EQ(fitted, c.fitted) << c.text;
        int rows = fitted.Height() - 5;
        auto laidOut = LayOutText(c.text.substr(0, MessageTextLimit), fitted.Width() - 5);
        EXPECT_LE(static_cast<int>(laidOut.size()), rows) << c.text;
    }
    // A desktop too small for the rows shows as many as it has.
    EXPECT_EQ(FitMessageBox(result, std::string(200, 'x'), {40, 8}), Rect(0, 0, 40, 8));
}

TEST_F(DialogTest, AResultBoxShowsEveryCharacterOfALongMessage) {
    const std::string message = "kann Datei \"/home/user/projects/a/b/defs.inc\" nicht finden";
    Check([&] {
        std::string shown;
        for (int y = 12; y < 18; ++y)
            shown += screen.RowText(y);
        EXPECT_NE(shown.find("\"/home/user/projects/a/b/defs.inc\""), std::string::npos) << shown;
        EXPECT_NE(shown.find("nicht finden"), std::string::npos) << shown;
    });
    MessageBoxRect(Rect(40, 11, 78, 17), "\x03" + message, mfError | mfOKButton);
}

TEST(DialogPlacement, ADialogLargerThanTheScreenShowsItsTopLeftAndWorks) {
    MemoryScreen screen{{40, 12}};
    ScriptedInput input;
    DialogApp app(screen, input);
    auto dialog = std::make_unique<Dialog>(Rect(0, 0, 70, 16), "Wide");
    dialog->options |= ofCentered;
    Dialog* shown = dialog.get();
    input.AddProbe([&] {
        EXPECT_EQ(shown->Origin(), (Point{0, 0}));
        EXPECT_EQ(screen.CharAt(0, 1), 0xC9); // its frame's corner, below the menu line
    });
    input.AddKeys({kbEsc});
    EXPECT_EQ(app.ExecuteDialog(std::move(dialog), nullptr), cmCancel);
}

} // namespace
} // namespace platform_test
