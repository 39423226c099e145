#include "simhost/hex_number.h"

#include <charconv>

namespace simhost {

std::optional<unsigned> ParseHexNumber(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    else if (text.size() > 1 && (text.back() == 'H' || text.back() == 'h'))
        text.remove_suffix(1);
    else
        return {};
    unsigned value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

} // namespace simhost
