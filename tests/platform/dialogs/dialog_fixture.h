// An application on a memory screen whose input is a list of steps: events, and checks that
// run while a modal loop waits (the screen then shows what the loop drew).
#pragma once

#include "platform/core/commands.h"
#include "platform/screen/memory_screen.h"
#include "platform/views/application.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform_test {

using namespace platform;

// The key event of a typed character.
inline Event Typed(char c) {
    return Event::Key(static_cast<KeyCode>(ScanCodeOf(c) << 8 | static_cast<unsigned char>(c)));
}

class StepInput : public InputSource {
public:
    void Add(const Event& event) { steps_.push_back({event, {}}); }
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys)
            Add(Event::Key(key));
    }
    void Type(const std::string& text) {
        for (char c : text)
            Add(Typed(c));
    }
    void Check(std::function<void()> check) { steps_.push_back({Event{}, std::move(check)}); }
    void Click(Point where, bool doubleClick = false) {
        Event down = Event::Mouse(evMouseDown, where);
        down.mouse.doubleClick = doubleClick;
        Add(down);
        Add(Event::Mouse(evMouseUp, where, 0));
    }
    bool Exhausted() const { return steps_.empty(); }

    // After the steps: Esc, so that every modal loop ends; a loop that ignores it fails.
    bool Poll(Event& event, int) override {
        if (steps_.empty()) {
            if (++fallbacks_ > 100) throw std::runtime_error("a modal loop ignores Esc");
            event = Event::Key(kbEsc);
            return true;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (step.check) {
            step.check();
            return false;
        }
        event = step.event;
        return true;
    }

private:
    struct Step {
        Event event;
        std::function<void()> check;
    };
    std::deque<Step> steps_;
    int fallbacks_ = 0;
};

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
    MemoryScreen screen{{80, 25}};
    StepInput input;
    DialogApp app{screen, input};
};

} // namespace platform_test
