// The file dialogs on a memory screen: an application whose input is a list of steps, events
// and checks that run while a modal loop waits, in a temporary tree that is the current
// directory.
#pragma once

#include "platform/core/commands.h"
#include "platform/dialogs/history_store.h"
#include "platform/screen/memory_screen.h"
#include "platform/screen/scripted_input.h"
#include "platform/views/application.h"
#include "tests/platform/filedialogs/temp_tree.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace platform_test {

using namespace platform;

class FileDialogsTest : public ::testing::Test {
protected:
    // After the steps: quit, which ends every modal loop; a loop that ignores it fails.
    FileDialogsTest() {
        ClearHistory();
        input.SetFallbackLimit(100);
    }
    // A step left over means a dialog ended before the test was done with it.
    void TearDown() override { EXPECT_TRUE(input.Exhausted()); }

    // A check while a modal loop waits (the screen shows what it drew before it asked), then
    // the idle turn the loop takes.
    void Check(std::function<void()> check) {
        input.AddProbe(std::move(check));
        input.AddIdle();
    }

    bool ScreenShows(const std::string& text) const {
        for (int y = 0; y < screen.Size().y; ++y)
            if (screen.RowText(y).find(text) != std::string::npos) return true;
        return false;
    }

    TempTree tree = SampleTree();
    MemoryScreen screen{{80, 25}};
    ScriptedInput input;
    Application app{screen, input};
};

} // namespace platform_test
