#include "platform/core/hot_key.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(HotKey, TheFoldedLetterBetweenTheFirstTildes) {
    struct Case {
        const char* title;
        char key;
    };
    const Case cases[] = {
        {"~O~pen", 'o'},    {"E~x~it", 'x'},      {"O~K~", 'k'}, {"~F2~ Save", 'f'},
        {"~\x9A~ber", 'u'}, {"~\x84~ndern", 'a'}, // an umlaut folds to its plain letter
        {"Cancel", 0},      {"trailing~", 0},     {"~~", 0},     {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotKey(c.title), c.key) << c.title;
}

TEST(HotKey, KeysCarryTheSameFoldedLetters) {
    EXPECT_EQ(AltChar(AltKey('x')), 'x');
    EXPECT_EQ(AltChar(kbAlt1), '1');
    EXPECT_EQ(AltChar(kbF1), 0);
    EXPECT_EQ(TypedChar(KeyEvent{static_cast<KeyCode>('K'), 0}), 'k');
    EXPECT_EQ(TypedChar(KeyEvent{static_cast<KeyCode>(0x9A), 0}), 'u');
    EXPECT_EQ(TypedChar(KeyEvent{static_cast<KeyCode>(0x81), 0}), 'u');
    EXPECT_EQ(TypedChar(KeyEvent{static_cast<KeyCode>('u'), 0}), 'u');
    EXPECT_EQ(TypedChar(KeyEvent{kbEnter, 0}), 0);
}

} // namespace
