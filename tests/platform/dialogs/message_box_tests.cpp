#include "platform/dialogs/message_box.h"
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

} // namespace
} // namespace platform_test
