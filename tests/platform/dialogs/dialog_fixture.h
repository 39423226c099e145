// An application on a memory screen whose input is a list of steps: events, and checks that
// run while a modal loop waits (the screen then shows what the loop drew).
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

// Stands in for the menu bar and the status line: fills its line and logs the keys it sees.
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

class DialogTest : public ::testing::Test {
protected:
    // After the steps: Esc, so that every modal loop ends; a loop that ignores it fails.
    DialogTest() {
        input.SetFallback(Event::Key(kbEsc));
        input.SetFallbackLimit(100);
    }
    // A look at the screen while a modal loop waits, then the idle turn the loop takes.
    void Check(std::function<void()> check) {
        input.AddProbe(std::move(check));
        input.AddIdle();
    }

    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    DialogApp app{screen, input};
};

} // namespace platform_test
