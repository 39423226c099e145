// The file dialogs on a memory screen, played by a script of steps, in a temporary tree that
// is the current directory.
#pragma once

#include "platform/dialogs/history_store.h"
#include "tests/platform/filedialogs/temp_tree.h"
#include "tests/support/dialog_fixture.h"

namespace platform_test {

// The fallback is quit, which ends every modal loop.
class FileDialogsTest : public ScriptedTest<Application> {
protected:
    FileDialogsTest() { ClearHistory(); }
    // A step left over means a dialog ended before the test was done with it.
    void TearDown() override { EXPECT_TRUE(input.Exhausted()); }

    TempTree tree = SampleTree();
};

} // namespace platform_test
