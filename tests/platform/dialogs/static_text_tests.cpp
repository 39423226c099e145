#include "platform/dialogs/static_text.h"

#include <gtest/gtest.h>

namespace platform_test {
namespace {

using namespace platform;

std::vector<std::string> Rows(const std::string& text, int width) {
    std::vector<std::string> out;
    for (const TextRow& row : LayOutText(text, width))
        out.push_back(std::string(row.x, ' ') + row.text);
    return out;
}

TEST(LayOutText, BreaksAndCentres) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"one\ntwo", 10, {"one", "two"}},
        {"one\n", 10, {"one"}},
        {"one\n\nthree", 10, {"one", "", "three"}},
        {"\x03mid", 9, {"   mid"}},
        {"\x03"
         "a b\nleft",
         7,
         {"  a b", "left"}},
        {"the quick brown fox", 10, {"the quick", "brown fox"}},
        {"the  quick", 4, {"the", "quic", "k"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"\x03"
         "Fehler beim Lesen von Datei X.",
         20,
         {" Fehler beim Lesen", "    von Datei X."}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(c.text, c.width), c.rows) << c.text;
}

} // namespace
} // namespace platform_test
