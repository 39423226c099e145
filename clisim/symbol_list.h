// The symbol list at the end of a listing that telmur writes: "value : KIND : NAME" lines
// after the line "Symbol-Liste:".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace clisim {

using SymbolValues = std::map<std::string, std::int32_t>;

// The symbols of a listing's text; empty when it has no symbol list.
SymbolValues ReadSymbolList(std::string_view listing);

// The value of the name, spelled as in the list or in another letter case.
std::optional<std::int32_t> FindSymbol(const SymbolValues& symbols, std::string_view name);

} // namespace clisim
