#include "platform/filedialogs/name_match.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform_test {
namespace {

using namespace platform;

struct MatchCase {
    const char* name;
    const char* pattern;
    bool matches;
};

class Wildcard : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Wildcard, MatchesAsDosDid) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wildcard,
    ::testing::Values(
        // Letters in either case.
        MatchCase{"PROG.PIC", "*.pic", true}, MatchCase{"prog.pic", "*.PIC", true},
        MatchCase{"Prog.Pic", "PROG.PIC", true}, MatchCase{"prog.asm", "*.PIC", false},
        MatchCase{"prog.pic.bak", "*.pic", false}, MatchCase{"a.b.pic", "*.pic", true},
        // '?' is exactly one character.
        MatchCase{"prog.pic", "p?og.*", true}, MatchCase{"prg.pic", "p?og.*", false},
        MatchCase{"prog.pi", "*.pi?", false},
        // '*' backtracks over repeated letters.
        MatchCase{"axbybc", "a*b*c", true}, MatchCase{"abcd", "a*b*c", false},
        MatchCase{"anything", "*", true}, MatchCase{"x", "", false},
        // The DOS dot: "*.*" takes names without a dot, "*." only those.
        MatchCase{"noext", "*.*", true}, MatchCase{"noext", "*.", true},
        MatchCase{"prog.pic", "*.", false}, MatchCase{"noext", "noext.*", true},
        MatchCase{"noext", "*.pic", false}));

TEST(Wildcard, TellsPatternsFromNames) {
    EXPECT_TRUE(HasWildcard("*.PIC"));
    EXPECT_TRUE(HasWildcard("sub/prog.p?c"));
    EXPECT_FALSE(HasWildcard("sub/prog.pic"));
}

TEST(LessIgnoringCase, SortsLettersTogetherAndKeepsAnOrderForCaseTwins) {
    std::vector<std::string> names{"beta", "Alpha", "alpha", "B", "Beta", "a"};
    std::sort(names.begin(), names.end(),
              [](const auto& l, const auto& r) { return LessIgnoringCase(l, r); });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "Alpha", "alpha", "B", "Beta", "beta"}));
}

} // namespace
} // namespace platform_test
