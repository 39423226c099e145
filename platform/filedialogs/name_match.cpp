#include "platform/filedialogs/name_match.h"

#include "platform/core/char_class.h"

#include <algorithm>

namespace platform {

namespace {

bool SameLetter(char a, char b) {
    return FoldAsciiCase(a) == FoldAsciiCase(b);
}

} // namespace

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = none; // the last '*' seen, and where its run of the name began
    std::size_t starFrom = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            starFrom = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (star != none) {
            p = star + 1;
            n = ++starFrom;
        } else {
            return false;
        }
    }
    auto skipStars = [&] {
        while (p < pattern.size() && pattern[p] == '*')
            ++p;
    };
    skipStars();
    if (p < pattern.size() && pattern[p] == '.' && name.find('.') == none) {
        ++p;
        skipStars();
    }
    return p == pattern.size();
}

bool LessIgnoringCase(std::string_view left, std::string_view right) {
    auto folded = [](char a, char b) { return FoldAsciiCase(a) < FoldAsciiCase(b); };
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(), folded))
        return true;
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(), folded))
        return false;
    return left < right;
}

} // namespace platform
