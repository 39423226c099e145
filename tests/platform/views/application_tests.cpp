// The application: layout of menu bar, desktop and status line, whole-screen resize, dialogs.
#include "platform/core/commands.h"
#include "test_app.h"
#include "tests/support/screen_text.h"

#include <gtest/gtest.h>

using namespace platform;
using platform_test::TestApplication;

TEST(Application, MenuBarOnTopStatusLineAtTheBottomDesktopBetween) {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    TestApplication app{screen, input};
    EXPECT_EQ(app.MenuBar()->Bounds(), Rect(0, 0, 80, 1));
    EXPECT_EQ(app.StatusLine()->Bounds(), Rect(0, 24, 80, 25));
    EXPECT_EQ(app.GetDesktop()->Bounds(), Rect(0, 1, 80, 24));
    EXPECT_TRUE(app.MenuBar()->options & ofPostProcess);
    app.Redraw();
    EXPECT_EQ(screen.RowText(0), std::string(80, 'M'));
    std::string pattern;
    for (int x = 0; x < 80; ++x)
        pattern += "░";
    EXPECT_EQ(test_support::ScreenText(screen, 0, 12, 80), pattern);
    EXPECT_EQ(screen.AttrAt(0, 12), 0x71);
    EXPECT_EQ(screen.RowText(24), std::string(80, 'S'));

    // Without menu bar and status line the desktop takes the whole screen.
    Application plain{screen, input};
    plain.InitViews();
    EXPECT_EQ(plain.GetDesktop()->Bounds(), Rect(0, 0, 80, 25));
    EXPECT_EQ(plain.MenuBar(), nullptr);
}

TEST(Application, ATerminalResizeRelaysTheViewsAndWindowsFollow) {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    TestApplication app{screen, input};
    auto* full = app.AddWindow(app.GetDesktop()->Extent());
    auto* left = app.AddWindow(Rect(0, 0, 40, 23));
    screen.SetSize({120, 40});
    Event resize;
    resize.what = evResize;
    input.Add(resize);
    input.AddProbe([&] { EXPECT_EQ(screen.RowText(39), std::string(120, 'S')); });
    app.Run();
    EXPECT_EQ(app.Size(), (Point{120, 40}));
    EXPECT_EQ(app.StatusLine()->Bounds(), Rect(0, 39, 120, 40));
    EXPECT_EQ(app.GetDesktop()->Bounds(), Rect(0, 1, 120, 39));
    EXPECT_EQ(full->Bounds(), Rect(0, 0, 120, 38));
    EXPECT_EQ(left->Bounds(), Rect(0, 0, 60, 38));
    EXPECT_EQ(app.ScreenMode(), 0x103);
}

TEST(Application, ScreenModeCoversTheNewScreenExactly) {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    TestApplication app{screen, input};
    app.SetScreenMode(79);
    EXPECT_EQ(app.GetDesktop()->Bounds(), Rect(0, 1, 132, 59));
    app.SetScreenMode(3);
    EXPECT_EQ(app.GetDesktop()->Bounds(), Rect(0, 1, 80, 24));
    EXPECT_EQ(app.StatusLine()->Bounds(), Rect(0, 24, 80, 25));
}

namespace {

// A dialog-like window with one text value; Enter ends it with OK.
class TextDialog : public Window {
public:
    explicit TextDialog(bool valid = true)
        : Window(Rect(0, 0, 30, 8), "Find", WindowScheme::Gray), valid_(valid) {
        options |= ofCentered;
    }
    std::string text = "typed";
    std::size_t DataCount() const override { return 1; }
    void GetData(DataRecord& record) const override { record.emplace_back(text); }
    void SetData(const DataRecord& record, std::size_t& at) override {
        seen = std::get<std::string>(record[at++]);
    }
    bool Valid(std::uint16_t command) override { return command != cmValid || valid_; }
    void HandleEvent(Event& event) override {
        Window::HandleEvent(event);
        if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
            placed = Bounds();
            EndModal(cmOK);
            ClearEvent(event);
        }
    }
    static inline std::string seen;
    static inline Rect placed;

private:
    bool valid_;
};

} // namespace

TEST(Application, ExecuteDialogFillsRunsAndCopiesBackUnlessCancelled) {
    MemoryScreen screen{{80, 25}};
    ScriptedInput input{Event::Key(kbEnter)};
    TestApplication app{screen, input};
    auto* window = app.AddWindow(Rect(0, 0, 40, 10));
    DataRecord data{std::string("old")};
    EXPECT_EQ(app.ExecuteDialog(std::make_unique<TextDialog>(), &data), cmOK);
    EXPECT_EQ(TextDialog::seen, "old");
    EXPECT_EQ(data, (DataRecord{std::string("typed")}));
    EXPECT_EQ(TextDialog::placed, Rect(25, 7, 55, 15)); // centred on the desktop
    EXPECT_EQ(app.GetDesktop()->Current(), window);
    EXPECT_EQ(app.GetDesktop()->Children().size(), 2u); // background and window

    // The fallback quit cancels it: the record stays.
    EXPECT_EQ(app.ExecuteDialog(std::make_unique<TextDialog>(), &data), cmCancel);
    EXPECT_EQ(data, (DataRecord{std::string("typed")}));
    data = {std::string("kept")};
    EXPECT_EQ(app.ExecuteDialog(std::make_unique<TextDialog>(false), &data), cmCancel);
    EXPECT_EQ(data, (DataRecord{std::string("kept")}));
}
