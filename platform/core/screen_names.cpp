#include "platform/core/screen_names.h"

#include "common/cp437.h"

#include <cstring>
#include <langinfo.h>

namespace platform {

namespace {

std::optional<bool> ForcedUtf8;

} // namespace

bool FileNamesAreUtf8() {
    if (ForcedUtf8) return *ForcedUtf8;
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

void SetFileNamesUtf8(std::optional<bool> utf8) {
    ForcedUtf8 = utf8;
}

std::string NameForScreen(std::string_view systemName) {
    if (!FileNamesAreUtf8()) return std::string(systemName);
    std::string shown;
    for (std::size_t pos = 0; pos < systemName.size();) {
        common::Utf8Char c = common::DecodeUtf8(systemName, pos);
        if (c.length == 0) {
            shown += '?';
            ++pos;
            continue;
        }
        unsigned char byte = common::Cp437FromCodePoint(c.codePoint);
        shown += byte != 0 || c.codePoint == 0 ? static_cast<char>(byte) : '?';
        pos += c.length;
    }
    return shown;
}

std::string NameForSystem(std::string_view screenName) {
    if (!FileNamesAreUtf8()) return std::string(screenName);
    return common::Cp437ToUtf8(screenName);
}

} // namespace platform
