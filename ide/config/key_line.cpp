#include "ide/config/key_line.h"

namespace ide::config {

namespace {
constexpr std::size_t MaxBracketedKey = 40;

std::string BracketedKey(std::string_view key) {
    std::string bracketed = "[";
    bracketed += key;
    bracketed += ']';
    return bracketed;
}
} // namespace

std::string KeyLine(std::string_view key, std::string_view value) {
    std::string line = BracketedKey(key);
    line += value;
    return line;
}

bool LineBelongsToKey(std::string_view line, std::string_view key) {
    std::string bracketed = BracketedKey(key);
    return line.starts_with(std::string_view(bracketed).substr(0, MaxBracketedKey));
}

std::string KeyLineValue(std::string_view line, std::size_t maxLength) {
    std::string_view value = line.substr(line.find(']') + 1);
    std::size_t first = value.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    value = value.substr(first, value.find_last_not_of(' ') - first + 1);
    return std::string(value.substr(0, maxLength));
}

} // namespace ide::config
