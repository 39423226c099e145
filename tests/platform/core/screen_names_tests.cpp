// File names between the screen (code page 437) and the file system.
#include "platform/core/screen_names.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct ForcedNames {
    explicit ForcedNames(bool utf8) { SetFileNamesUtf8(utf8); }
    ~ForcedNames() { SetFileNamesUtf8(std::nullopt); }
};

TEST(ScreenNames, Utf8NamesCrossByTheirCharacters) {
    ForcedNames utf8(true);
    struct Case {
        const char* what;
        std::string system;
        std::string screen;
        bool back; // whether the screen form leads back to the same bytes
    };
    const Case cases[] = {
        {"umlauts",
         "Z\xC3\xA4hler \xC3\x9C"
         "bung.pic",
         "Z\x84hler \x9A"
         "bung.pic",
         true},
        {"sharp s",
         "Stra\xC3\x9F"
         "e",
         "Stra\xE1"
         "e",
         true},
        {"ASCII", "/work/PROG.PIC", "/work/PROG.PIC", true},
        {"outside code page 437", "\xE2\x82\xAC-Preis.pic", "?-Preis.pic", false},
        {"no UTF-8", "Z\x84hler\xC3", "Z?hler?", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameForScreen(c.system), c.screen) << c.what;
        EXPECT_EQ(NameForSystem(c.screen) == c.system, c.back) << c.what;
    }
}

TEST(ScreenNames, OtherLocalesPassTheBytes) {
    ForcedNames bytes(false);
    for (const std::string name : {"Z\xC3\xA4hler.pic", "Z\x84hler.pic"}) {
        EXPECT_EQ(NameForScreen(name), name);
        EXPECT_EQ(NameForSystem(name), name);
    }
}

} // namespace
} // namespace platform
