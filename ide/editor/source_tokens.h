// The words of a source line by their kind, as the assembler's scanner reads the line: for
// the editor's colours.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace ide {

enum class TokenKind {
    Label,        // with its ':'
    Mnemonic,     // a machine instruction or SKIP
    Directive,    // DATA, END, EQU, INCLUDE, ORG, TITLE
    Unknown,      // a word in the mnemonic's place that the assembler does not know
    Number,       // a word of operands that starts with a digit
    CharConstant, // quotes and what stands between them
    Comment,      // from ';' to the end of the line
};

struct SourceToken {
    std::size_t start;
    std::size_t length;
    TokenKind kind;
    friend bool operator==(const SourceToken&, const SourceToken&) = default;
};

// The coloured words of a line, in their order; blanks, symbols and operators are none.
std::vector<SourceToken> TokenizeSourceLine(std::string_view line);

} // namespace ide
