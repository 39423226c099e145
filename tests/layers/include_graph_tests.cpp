#include "tests/layers/include_graph.h"

#include <gtest/gtest.h>

namespace {

TEST(IncludeGraph, EveryIncludeOfTheTreeFollowsTheGraph) {
    const auto violations = layers::CheckTree(PIC_SOURCE_DIR);
    for (const layers::Violation& v : violations)
        ADD_FAILURE() << v.file << ":" << v.line << ": " << v.text;
    EXPECT_TRUE(violations.empty());
}

TEST(IncludeGraph, ArrowsPointOneWayAndReachThroughLayers) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"asmcore", "common", true}, // through isa
        {"common", "asmcore", false},
        {"asmcore", "platform/core", false},
        {"sim", "reasm", false},
        {"clisim", "isa", true},
        {"platform/core", "platform/screen", false},
        {"platform/screen", "platform/core", true},
        {"platform/dialogs", "platform/core", true},
        {"platform/views", "platform/dialogs", false},
        {"ide/editor", "ide/app", false},
        {"ide/editor", "ide/assemble", false},
        {"ide/assemble", "ide/shared", true},
        {"ide/options", "ide/assemble", false},
        {"ide/shared", "platform/terminal", false},
        {"ide/app", "platform/terminal", true},
        {"ide/app", "platform/screen", false},
        {"ide/app", "tests", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layers::MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(IncludeGraph, APathBelongsToItsDeepestModuleFolder) {
    EXPECT_EQ(layers::ModuleOf("platform/core/view.h"), "platform/core");
    EXPECT_EQ(layers::ModuleOf("ide/config/ide_settings.h"), "ide/config");
    EXPECT_EQ(layers::ModuleOf("tests/ide/app/shell_tests.cpp"), "tests");
    EXPECT_EQ(layers::ModuleOf("ide/ide.h"), "");
    EXPECT_EQ(layers::ModuleOf("commonplace/x.h"), "");
}

} // namespace
