#include "clisim/symbol_list.h"

#include <cctype>
#include <charconv>

namespace clisim {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

} // namespace

SymbolValues ReadSymbolList(std::string_view listing) {
    SymbolValues symbols;
    constexpr std::string_view Heading = "Symbol-Liste:";
    std::size_t heading = listing.rfind(Heading);
    if (heading == std::string_view::npos) return symbols;
    std::string_view rest = listing.substr(heading + Heading.size());
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of("\r\n");
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        std::size_t first = line.find(" : ");
        std::size_t second = first == std::string_view::npos ? first : line.find(" : ", first + 3);
        if (second == std::string_view::npos) continue;
        std::string_view number = Trimmed(line.substr(0, first));
        std::int32_t value = 0;
        auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        std::string_view name = Trimmed(line.substr(second + 3));
        if (error != std::errc() || stop != number.data() + number.size() || name.empty()) continue;
        symbols.emplace(std::string(name), value); // the first of a name, as the list gives it
    }
    return symbols;
}

std::optional<std::int32_t> FindSymbol(const SymbolValues& symbols, std::string_view name) {
    if (auto exact = symbols.find(std::string(name)); exact != symbols.end()) return exact->second;
    std::string upper = Upper(name);
    for (const auto& [symbol, value] : symbols)
        if (Upper(symbol) == upper) return value;
    return {};
}

} // namespace clisim
