// Applications on a memory screen whose input is a list of steps: events, and checks that
// run while a modal loop waits (the screen then shows what the loop drew). Shared by the
// tests of dialogs, file dialogs, menus and the calculator.
#pragma once

#include "platform/core/commands.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "platform/views/application.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform_test {

using namespace platform;

// The key event of a typed character.
inline Event Typed(char c) {
    return Event::Key(CharKey(c));
}

// Stands in for the menu bar or the status line: fills its line (if it has one) and logs
// the keys that reach it.
class KeyLog : public View {
public:
    KeyLog(const Rect& bounds, std::vector<KeyCode>* log) : View(bounds), log_(log) {}
    void Draw(DrawContext& context) override { context.Fill(Extent(), ' ', 0x70); }
    void HandleEvent(Event& event) override {
        if (event.what == evKeyDown) log_->push_back(event.keyDown.keyCode);
    }

private:
    std::vector<KeyCode>* log_;
};

class DialogApp : public Application {
public:
    DialogApp(ScreenBackend& screen, InputSource& input) : Application(screen, input) {
        InitViews();
    }
    std::vector<KeyCode> barKeys; // keys that reached the menu bar

protected:
    std::unique_ptr<View> InitMenuBar(const Rect& r) override {
        return std::make_unique<KeyLog>(r, &barKeys);
    }
    std::unique_ptr<View> InitStatusLine(const Rect& r) override {
        return std::make_unique<KeyLog>(r, &barKeys);
    }
};

// A test of App's views, played by a script of steps.
template <typename App> class ScriptedTest : public ::testing::Test {
protected:
    // After the steps, fallbacks end every modal loop; a loop that ignores them fails.
    ScriptedTest() { input.SetFallbackLimit(100); }

    // A look at the screen while a modal loop waits, then the idle turn the loop takes.
    void Check(std::function<void()> check) {
        input.AddProbe(std::move(check));
        input.AddIdle();
    }

    bool ScreenShows(const std::string& text) const {
        for (int y = 0; y < screen.Size().y; ++y)
            if (screen.RowText(y).find(text) != std::string::npos) return true;
        return false;
    }

    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    App app{screen, input};
};

// Dialogs: the fallback is Esc.
class DialogTest : public ScriptedTest<DialogApp> {
protected:
    DialogTest() { input.SetFallback(Event::Key(kbEsc)); }
};

} // namespace platform_test
