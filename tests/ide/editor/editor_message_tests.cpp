// The editor's questions answered by the IDE: the message boxes, the save-as, find and
// replace dialogs, and where the replacement prompt goes.
#include "ide/editor/editor_message.h"
#include "platform/editor/editor_shared.h"
#include "tests/ide/app/shell_fixture.h"

namespace {

using namespace platform;
using common::operator""_cp437;
using shell_test::ShellFixture;

class EditorMessageTest : public ShellFixture {
protected:
    // Asks the question; checks the screen while the box is shown, answers with keys.
    void Ask(const EditorQuestion& question, std::function<void()> whileShown,
             std::initializer_list<KeyCode> answer, std::uint16_t& result) {
        input_.AddProbe([=, this, &result] { result = ide::EditorMessage(*app_, question); });
        input_.AddProbe(std::move(whileShown));
        input_.AddKeys(answer);
    }
};

TEST_F(EditorMessageTest, BoxesShowTheGermanTextsAndReturnTheAnswer) {
    const std::string name = "A.PIC";
    struct Case {
        EditorQuestion question;
        std::vector<std::string> lines; // as the box breaks them
        const char* title;
        KeyCode answer;
        std::uint16_t result;
    };
    const std::vector<Case> cases = {
        {ed::OutOfMemory{},
         {std::string("Zu wenig Speicherplatz für diese"_cp437), "Operation."},
         "Error",
         kbEnter,
         cmOK},
        {ed::ReadError{name}, {"Fehler beim Lesen von Datei A.PIC."}, "Error", kbEsc, cmOK},
        {ed::WriteError{name},
         {"Fehler beim Schreiben von Datei", "A.PIC."},
         "Error",
         kbEnter,
         cmOK},
        {ed::CreateError{name},
         {"Fehler beim Erzeugen von Datei", "A.PIC."},
         "Error",
         kbEnter,
         cmOK},
        {ed::SaveModify{name},
         {std::string("A.PIC wurde geändert. Speichern ?"_cp437)},
         "Information",
         'y',
         cmYes},
        {ed::SaveModify{name},
         {std::string("A.PIC wurde geändert. Speichern ?"_cp437)},
         "Information",
         'n',
         cmNo},
        {ed::FileChanged{name},
         {"A.PIC wurde von einem anderen", std::string("Programm geändert. Überschreiben ?"_cp437)},
         "Information",
         'y',
         cmYes},
        {ed::SaveUntitled{}, {"Ohne Dateinamen speichern ??"}, "Information", kbEsc, cmCancel},
        {ed::SearchFailed{}, {"Suchwort nicht gefunden."}, "Error", kbEnter, cmOK},
    };
    std::vector<std::uint16_t> results(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Ask(
            c.question,
            [&, i] {
                const Case& shown = cases[i];
                // The standard box: 40 x 9 centred on the desktop, its text from row 2.
                EXPECT_NE(Row(1 + 7).find(shown.title), std::string::npos)
                    << CodeOf(shown.question);
                for (std::size_t line = 0; line < shown.lines.size(); ++line)
                    EXPECT_EQ(Row(1 + 7 + 2 + static_cast<int>(line))
                                  .substr(23, shown.lines[line].size()),
                              shown.lines[line])
                        << CodeOf(shown.question);
            },
            {c.answer}, results[i]);
    }
    Run();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(results[i], cases[i].result) << CodeOf(cases[i].question);
}

TEST_F(EditorMessageTest, SaveAsOffersTheSourcePatternAndSetsTheName) {
    ide::Settings().SourceExtension = ".ASM";
    test_support::WriteFileBytes(work_ / "old.ASM", "");
    test_support::WriteFileBytes(work_ / "other.PIC", "");
    std::string name;
    std::uint16_t result = 0;
    Ask(
        ed::SaveAs{name},
        [&] {
            EXPECT_TRUE(Shows("Datei speichern als"));
            EXPECT_TRUE(Shows("*.ASM"));
            EXPECT_TRUE(Shows("old.ASM"));
            EXPECT_FALSE(Shows("other.PIC"));
        },
        {}, result);
    input_.AddText("new.asm");
    input_.AddKeys({kbEnter});
    Run();
    EXPECT_EQ(result, cmOK);
    EXPECT_EQ(name, (work_ / "new.asm").string());
}

TEST_F(EditorMessageTest, FindAndReplaceRunTheirDialogsOnTheEditorsRecords) {
    FindData find{"abc", efPromptOnReplace | efBackupFiles};
    ReplaceData replace{"abc", "def", efCaseSensitive};
    std::uint16_t findResult = 0, replaceResult = 0, cancelled = 0;
    Ask(
        ed::Find{find},
        [&] {
            EXPECT_TRUE(Shows("Find"));
            EXPECT_TRUE(Shows(" abc "));
        },
        {}, findResult);
    input_.AddText("xyz"); // the text starts selected: typing replaces it
    input_.AddKeys({AltKey('c'), kbEnter});
    Ask(
        ed::Replace{replace},
        [&] {
            EXPECT_TRUE(Shows("Replace"));
            EXPECT_TRUE(Shows(" def "));
        },
        {kbTab}, replaceResult); // to the new text
    input_.AddText("ghi");
    input_.AddKeys({AltKey('r'), kbEnter});
    FindData untouched{"keep", 0};
    Ask(
        ed::Find{untouched}, [] {}, {'z', kbEsc}, cancelled);
    Run();
    EXPECT_EQ(findResult, cmOK);
    EXPECT_EQ(find.find, "xyz");
    EXPECT_EQ(find.options & (efCaseSensitive | efWholeWordsOnly), efCaseSensitive);
    EXPECT_EQ(replaceResult, cmOK);
    EXPECT_EQ(replace.find, "abc");
    EXPECT_EQ(replace.replace, "ghi");
    EXPECT_EQ(replace.options & 0x0F, efCaseSensitive | efReplaceAll);
    EXPECT_EQ(cancelled, cmCancel);
    EXPECT_EQ(untouched.find, "keep");
}

TEST_F(EditorMessageTest, ReplacementPromptMovesDownWhenItWouldCoverTheCursor) {
    // The desktop is 80 x 23 from screen row 1: the prompt is (20, 1)-(60, 8) there, its
    // bottom at screen row 9; cursors up to row 10 send it to the bottom.
    const Rect top(20, 1, 60, 8), bottom(20, 14, 60, 21);
    struct Case {
        int cursorRow;
        Rect expected;
    };
    for (const Case& c : {Case{1, bottom}, Case{10, bottom}, Case{11, top}, Case{23, top}})
        EXPECT_EQ(ide::ReplacePromptBounds(*app_->GetDesktop(), {5, c.cursorRow}), c.expected)
            << c.cursorRow;

    Point low{5, 18}, high{5, 3};
    std::uint16_t first = 0, second = 0;
    Ask(
        ed::ReplacePrompt{low},
        [&] {
            EXPECT_NE(Row(1 + 1).find("Information"), std::string::npos);
            EXPECT_NE(Row(1 + 3).find("Dieses Wort ersetzen ?"), std::string::npos);
        },
        {'y'}, first);
    Ask(
        ed::ReplacePrompt{high},
        [&] { EXPECT_NE(Row(1 + 14).find("Information"), std::string::npos); }, {kbEsc}, second);
    Run();
    EXPECT_EQ(first, cmYes);
    EXPECT_EQ(second, cmCancel);
}

} // namespace
