#include "platform/core/screen_names.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/history_store.h"
#include "platform/filedialogs/file_dialog.h"
#include "tests/platform/filedialogs/file_dialogs_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform_test {
namespace {

std::unique_ptr<FileDialog> OpenDialog(const char* wildcard = "*.PIC") {
    return std::make_unique<FileDialog>(wildcard, "Open file", "~N~ame", FileDialogButton::Open,
                                        100);
}

std::vector<std::string> Shown(const FileDialog& dialog) {
    std::vector<std::string> texts;
    for (int i = 0; i < dialog.Files()->Range(); ++i)
        texts.push_back(dialog.Files()->GetText(i));
    return texts;
}

class FileDialogTest : public FileDialogsTest {
protected:
    // Runs a dialog on the desktop with the record as its data.
    std::uint16_t Run(std::unique_ptr<FileDialog> dialog, DataRecord& record) {
        return app.ExecuteDialog(std::move(dialog), &record);
    }
    DataRecord Name(const std::string& name) { return {name}; }
};

TEST_F(FileDialogTest, ChoosingAFileFromTheListGivesItsFullName) {
    auto dialog = OpenDialog();
    FileDialog* shown = dialog.get();
    Check([&] {
        EXPECT_EQ(shown->Directory(), tree.Root());
        EXPECT_EQ(shown->NameLine()->Text(), "*.PIC");
        EXPECT_EQ(Shown(*shown),
                  (std::vector<std::string>{"../", "alpha/", "Sub/", "other.pic", "Prog.PIC"}));
        EXPECT_TRUE(ScreenShows("Open file"));
        EXPECT_TRUE(ScreenShows(tree("*.PIC")));
    });
    input.AddKeys({kbTab, kbEnd});
    Check([&] { EXPECT_EQ(shown->NameLine()->Text(), "Prog.PIC"); });
    input.AddKeys({kbEnter});
    DataRecord record = Name("*.PIC");
    EXPECT_EQ(Run(std::move(dialog), record), cmOK);
    EXPECT_EQ(record, Name(tree("Prog.PIC")));
    ASSERT_FALSE(HistoryEntries(100).empty());
    EXPECT_EQ(HistoryEntries(100).front(), tree("Prog.PIC"));
}

// Names on disk in UTF-8: the list shows their characters, a listed entry keeps its own
// bytes (also where "?" stands for a character code page 437 lacks), a typed name becomes
// UTF-8, and the history keeps what the screen showed.
TEST_F(FileDialogTest, Utf8NamesShowTheirCharactersAndKeepTheirBytes) {
    struct Utf8Names {
        Utf8Names() { SetFileNamesUtf8(true); }
        ~Utf8Names() { SetFileNamesUtf8(std::nullopt); }
    } utf8;
    std::ofstream(tree("Z\xC3\xA4hler.pic")).put('x');
    std::ofstream(tree("\xE2\x82\xAC.pic")).put('x');
    auto dialog = OpenDialog("*.pic");
    FileDialog* shown = dialog.get();
    Check([&] {
        EXPECT_EQ(Shown(*shown),
                  (std::vector<std::string>{"../", "alpha/", "Sub/", "?.pic", "other.pic",
                                            "Prog.PIC", "Z\x84hler.pic"}));
    });
    input.AddKeys({kbTab, kbDown, kbDown, kbDown});
    Check([&] { EXPECT_EQ(shown->NameLine()->Text(), "?.pic"); });
    input.AddKeys({kbEnter});
    DataRecord record = Name("*.pic");
    EXPECT_EQ(Run(std::move(dialog), record), cmOK);
    EXPECT_EQ(record, Name(tree("\xE2\x82\xAC.pic")));

    input.AddText("\x9A"
                  "bung.pic");
    input.AddKeys({kbEnter});
    record = Name("*.pic");
    EXPECT_EQ(Run(OpenDialog("*.pic"), record), cmOK);
    EXPECT_EQ(record, Name(tree("\xC3\x9C"
                                "bung.pic")));
    EXPECT_EQ(HistoryEntries(100).front(), tree.Root().string() + "/\x9A"
                                                                  "bung.pic");
}

TEST_F(FileDialogTest, PatternTypedInTheNameLineListsThatPattern) {
    auto dialog = OpenDialog();
    FileDialog* shown = dialog.get();
    input.AddText("*.TXT");
    input.AddKeys({kbEnter});
    Check([&] {
        EXPECT_EQ(shown->Wildcard(), "*.TXT");
        EXPECT_EQ(shown->NameLine()->Text(), "*.TXT");
        EXPECT_EQ(Shown(*shown), (std::vector<std::string>{"../", "alpha/", "Sub/", "Readme.txt"}));
        EXPECT_TRUE(ScreenShows(tree("*.TXT")));
    });
    input.AddKeys({kbTab, kbEnd, kbEnter});
    DataRecord record = Name("*.PIC");
    EXPECT_EQ(Run(std::move(dialog), record), cmOK);
    EXPECT_EQ(record, Name(tree("Readme.txt")));
}

TEST_F(FileDialogTest, EnterOnADirectoryInTheListEntersIt) {
    auto dialog = OpenDialog();
    FileDialog* shown = dialog.get();
    input.AddKeys({kbTab, kbDown, kbDown});
    Check([&] { EXPECT_EQ(shown->NameLine()->Text(), "Sub/*.PIC"); });
    input.AddKeys({kbEnter});
    Check([&] {
        EXPECT_EQ(shown->Directory(), tree.Root() / "Sub");
        EXPECT_EQ(shown->NameLine()->Text(), "*.PIC");
        EXPECT_EQ(Shown(*shown), (std::vector<std::string>{"../", "deep/", "inner.pic"}));
    });
    input.AddKeys({kbEnd, kbEnter});
    DataRecord record = Name("*.PIC");
    EXPECT_EQ(Run(std::move(dialog), record), cmOK);
    EXPECT_EQ(record, Name(tree("Sub/inner.pic")));
}

TEST_F(FileDialogTest, DoubleClickOnADirectoryEntersIt) {
    app.InitViews();
    FileDialog* shown = app.GetDesktop()->Insert(OpenDialog());
    input.AddClick(shown->Files()->MakeGlobal({2, 2}), true); // "Sub/"
    Check([&] {
        EXPECT_EQ(shown->Directory(), tree.Root() / "Sub");
        EXPECT_EQ(shown->Files()->FocusedEntry()->name, "..");
    });
    input.AddKeys({kbEsc});
    EXPECT_EQ(app.GetDesktop()->ExecView(*shown), cmCancel);
}

struct TypedCase {
    const char* name;
    std::vector<const char*> typed; // each followed by Enter
    const char* chosen;             // relative to the tree
};

class TypedNames : public FileDialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedNames, EndInTheFullNameOfTheFile) {
    for (const char* text : GetParam().typed) {
        input.AddText(text);
        input.AddKeys({kbEnter});
    }
    DataRecord record = Name("*.PIC");
    EXPECT_EQ(Run(OpenDialog(), record), cmOK);
    EXPECT_EQ(record, Name(tree(GetParam().chosen)));
}

INSTANTIATE_TEST_SUITE_P(
    FileDialog, TypedNames,
    ::testing::Values(
        TypedCase{"PathWithDirectory", {"Sub/inner.pic"}, "Sub/inner.pic"},
        // A name that does not exist yet is the file to create, its letter case kept.
        TypedCase{"NewName", {"New.Pic"}, "New.Pic"},
        // A directory typed alone is entered; the next name is taken from there.
        TypedCase{"DirectoryThenName", {"Sub", "inner.pic"}, "Sub/inner.pic"},
        TypedCase{"DownAndUpAgain", {"Sub/deep/", "..", "../Prog.PIC"}, "Prog.PIC"},
        TypedCase{"PatternInADirectoryThenName", {"Sub/*.pic", "inner.pic"}, "Sub/inner.pic"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(FileDialogTest, CancelLeavesTheRecordAsItWas) {
    input.AddText("Prog.PIC");
    input.AddKeys({kbEsc});
    DataRecord record = Name("*.PIC");
    EXPECT_EQ(Run(OpenDialog(), record), cmCancel);
    EXPECT_EQ(record, Name("*.PIC"));
}

TEST_F(FileDialogTest, StartsInTheDirectoryOfTheNameGiven) {
    auto dialog = std::make_unique<FileDialog>("*.PRN", "Print assemble-list", "~N~ame",
                                               FileDialogButton::Open, 100);
    FileDialog* shown = dialog.get();
    Check([&] {
        EXPECT_EQ(shown->Directory(), tree.Root() / "Sub");
        EXPECT_EQ(shown->Wildcard(), "*.PRN");
        EXPECT_EQ(shown->NameLine()->Text(), tree("Sub/inner.PRN"));
        EXPECT_EQ(shown->Info()->Text(), tree("Sub/*.PRN"));
    });
    input.AddKeys({kbEnter});
    DataRecord record = Name(tree("Sub/inner.PRN")); // a derived name, not there yet
    EXPECT_EQ(Run(std::move(dialog), record), cmOK);
    EXPECT_EQ(record, Name(tree("Sub/inner.PRN")));
}

TEST_F(FileDialogTest, NameInAMissingDirectoryIsReportedAndTheDialogGoesOn) {
    auto dialog = OpenDialog();
    FileDialog* shown = dialog.get();
    input.AddText("nowhere/x.pic");
    input.AddKeys({kbEnter});
    Check([&] { EXPECT_TRUE(ScreenShows(std::string(InvalidDirectoryText))); });
    input.AddKeys({kbEnter}); // closes the box
    Check([&] {
        EXPECT_FALSE(ScreenShows(std::string(InvalidDirectoryText)));
        EXPECT_EQ(shown->NameLine()->Text(), "nowhere/x.pic");
        EXPECT_EQ(shown->Directory(), tree.Root());
    });
    input.AddKeys({kbEsc});
    DataRecord record = Name("*.PIC");
    EXPECT_EQ(Run(std::move(dialog), record), cmCancel);
}

TEST_F(FileDialogTest, ButtonVariantNamesTheDefaultButton) {
    for (auto [variant, title] :
         {std::pair{FileDialogButton::Open, "~O~pen"}, std::pair{FileDialogButton::OK, "O~K~"}}) {
        FileDialog dialog("*.PIC", "Datei speichern als", "~N~ame", variant, 101);
        std::vector<std::string> buttons;
        for (View* child : dialog.Children())
            if (auto* button = dynamic_cast<Button*>(child)) {
                buttons.push_back(button->Title());
                EXPECT_EQ(button->Command(), buttons.size() == 1 ? cmOK : cmCancel);
            }
        EXPECT_EQ(buttons, (std::vector<std::string>{title, "Cancel"}));
        EXPECT_EQ(dialog.Title(), "Datei speichern als");
    }
}

TEST(FileListTest, ALongDirectoryNameIsCutBeforeItsMark) {
    FileList list(Rect(0, 0, 12, 3), nullptr);
    list.SetEntries(
        {{"verylongdirectoryname", true}, {"verylongfilename.pic", false}, {"ab", true}});
    ScreenBuffer buffer(12, 3);
    DrawContext context(buffer, {0, 0}, Rect(0, 0, 12, 3));
    list.Draw(context);
    auto row = [&](int y) {
        std::string text;
        for (int x = 0; x < 12; ++x)
            text.push_back(static_cast<char>(buffer.At(x, y).ch));
        return text;
    };
    EXPECT_EQ(row(0), " verylongdi/");
    EXPECT_EQ(row(1), " verylongfil");
    EXPECT_EQ(row(2), " ab/        ");
}

} // namespace
} // namespace platform_test
