#include "text_search.h"

#include "editor_shared.h"
#include "platform/core/char_class.h"

namespace platform {

namespace {

bool MatchesAt(const EditBuffer& buffer, std::size_t pos, std::string_view text, bool exact) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = buffer.At(pos + i);
        if (exact ? c != text[i] : FoldCase(c) != FoldCase(text[i])) return false;
    }
    return true;
}

bool IsWholeWord(const EditBuffer& buffer, std::size_t pos, std::size_t length) {
    if (pos > 0 && IsWordChar(buffer.At(pos - 1))) return false;
    return pos + length >= buffer.Size() || !IsWordChar(buffer.At(pos + length));
}

} // namespace

std::optional<std::size_t> FindMatch(const EditBuffer& buffer, std::size_t from,
                                     std::string_view text, std::uint16_t options) {
    if (text.empty() || text.size() > buffer.Size()) return std::nullopt;
    bool exact = options & efCaseSensitive;
    bool wholeWords = options & efWholeWordsOnly;
    for (std::size_t pos = from; pos + text.size() <= buffer.Size(); ++pos)
        if (MatchesAt(buffer, pos, text, exact) &&
            (!wholeWords || IsWholeWord(buffer, pos, text.size())))
            return pos;
    return std::nullopt;
}

} // namespace platform
