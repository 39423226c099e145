// The file dialogs on a memory screen: an application whose input is a list of steps, events
// and checks that run while a modal loop waits, in a temporary tree that is the current
// directory.
#pragma once

#include "platform/core/commands.h"
#include "platform/dialogs/history_store.h"
#include "platform/screen/memory_screen.h"
#include "platform/views/application.h"
#include "tests/platform/filedialogs/temp_tree.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace platform_test {

using namespace platform;

class StepInput : public InputSource {
public:
    void Add(const Event& event) { steps_.push_back({event, {}}); }
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys)
            Add(Event::Key(key));
    }
    void Type(const std::string& text) {
        for (char c : text)
            Add(Event::Key(
                static_cast<KeyCode>(ScanCodeOf(c) << 8 | static_cast<unsigned char>(c))));
    }
    void Check(std::function<void()> check) { steps_.push_back({Event{}, std::move(check)}); }
    bool Exhausted() const { return steps_.empty(); }

    // After the steps: quit, which ends every modal loop; a loop that ignores it fails.
    bool Poll(Event& event, int) override {
        if (steps_.empty()) {
            if (++fallbacks_ > 100) throw std::runtime_error("a modal loop ignores the quit");
            event = Event::Command(cmQuit);
            return true;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (step.check) {
            step.check(); // the screen shows what the loop drew before it asked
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

class FileDialogsTest : public ::testing::Test {
protected:
    FileDialogsTest() { ClearHistory(); }
    // A step left over means a dialog ended before the test was done with it.
    void TearDown() override { EXPECT_TRUE(input.Exhausted()); }

    bool ScreenShows(const std::string& text) const {
        for (int y = 0; y < screen.Size().y; ++y)
            if (screen.RowText(y).find(text) != std::string::npos) return true;
        return false;
    }

    TempTree tree = SampleTree();
    MemoryScreen screen{{80, 25}};
    StepInput input;
    Application app{screen, input};
};

} // namespace platform_test
