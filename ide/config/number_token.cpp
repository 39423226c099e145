#include "ide/config/number_token.h"

#include <charconv>
#include <limits>

namespace ide::config {

namespace {
constexpr std::size_t MaxTokenLength = 16;

bool InTokenRange(char c) {
    return c >= '+' && c <= 'e';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSignedDecimal(std::string_view token) {
    std::string_view digits = token;
    if (digits.front() == '+' || digits.front() == '-') digits.remove_prefix(1);
    if (digits.empty()) return false;
    for (char c : digits)
        if (!IsDigit(c)) return false;
    return true;
}
} // namespace

std::int16_t TakeNumber(std::string_view text, std::size_t& position, std::int16_t fallback) {
    while (position < text.size() && text[position] == ' ')
        ++position;
    std::size_t start = position;
    while (position < text.size() && InTokenRange(text[position]))
        ++position;
    std::string_view token = text.substr(start, position - start).substr(0, MaxTokenLength);
    if (token.empty() || !IsSignedDecimal(token)) return fallback;

    if (token.front() == '+') token.remove_prefix(1);
    std::int64_t value = 0; // 16 characters always fit
    std::from_chars(token.data(), token.data() + token.size(), value);
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        return fallback;
    return static_cast<std::int16_t>(value);
}

} // namespace ide::config
