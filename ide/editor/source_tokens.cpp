#include "ide/editor/source_tokens.h"

#include "asmcore/instruction_table.h"

#include <algorithm>
#include <string>

namespace ide {

namespace {

// The scanner's classes: every code up to 32 is a blank.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool IsIdentChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_';
}

bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

// A table name (upper case) against the word taken in upper case: below zero when the name
// comes first, zero when they are the same.
int CompareWithUpperWord(std::string_view name, std::string_view word) {
    for (std::size_t i = 0; i < name.size() && i < word.size(); ++i) {
        char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 32) : word[i];
        if (name[i] != c) return name[i] < c ? -1 : 1;
    }
    return name.size() < word.size() ? -1 : name.size() > word.size() ? 1 : 0;
}

// The kind of the word in the mnemonic's place, from the assembler's own table (in
// alphabetical order): its directives are the rows that fix no word count.
TokenKind MnemonicKind(std::string_view word) {
    const auto& table = asmcore::InstructionTable;
    auto entry = std::lower_bound(table.begin(), table.end(), word,
                                  [](const asmcore::InstructionEntry& row, std::string_view w) {
                                      return CompareWithUpperWord(row.name, w) < 0;
                                  });
    if (entry == table.end() || CompareWithUpperWord(entry->name, word) != 0)
        return TokenKind::Unknown;
    return entry->wordCount == 0 ? TokenKind::Directive : TokenKind::Mnemonic;
}

class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    std::vector<SourceToken> Tokens() {
        SkipBlanks();
        if (AtEnd()) return tokens_;
        if (line_[at_] == ';') return Comment();
        // The first word: its first character whatever it is, then (after blanks) the
        // identifier characters; a ':' right behind makes it the label.
        std::size_t start = at_++;
        SkipBlanks();
        SkipIdentChars();
        if (!AtEnd() && line_[at_] == ':') {
            Add(start, ++at_, TokenKind::Label);
            SkipBlanks();
            start = at_;
            SkipIdentChars();
        }
        if (at_ > start) Add(start, at_, MnemonicKind(Word(start)));
        Operands();
        return tokens_;
    }

private:
    bool AtEnd() const { return at_ >= line_.size(); }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(line_[at_]))
            ++at_;
    }
    void SkipIdentChars() {
        while (!AtEnd() && IsIdentChar(line_[at_]))
            ++at_;
    }
    // The word from start to here without the blanks the first word may hold.
    std::string Word(std::size_t start) const {
        std::string word;
        for (std::size_t i = start; i < at_; ++i)
            if (!IsBlank(line_[i])) word.push_back(line_[i]);
        return word;
    }
    void Add(std::size_t start, std::size_t end, TokenKind kind) {
        tokens_.push_back({start, end - start, kind});
    }
    std::vector<SourceToken> Comment() {
        Add(at_, line_.size(), TokenKind::Comment);
        at_ = line_.size();
        return tokens_;
    }
    void Operands() {
        while (!AtEnd()) {
            char c = line_[at_];
            std::size_t start = at_;
            if (c == ';') {
                Comment();
            } else if (IsQuote(c)) {
                std::size_t close = line_.find(c, at_ + 1);
                at_ = close == std::string_view::npos ? line_.size() : close + 1;
                Add(start, at_, TokenKind::CharConstant);
            } else if (IsIdentChar(c)) {
                SkipIdentChars();
                if (c >= '0' && c <= '9') Add(start, at_, TokenKind::Number);
            } else {
                ++at_;
            }
        }
    }

    std::string_view line_;
    std::size_t at_ = 0;
    std::vector<SourceToken> tokens_;
};

} // namespace

std::vector<SourceToken> TokenizeSourceLine(std::string_view line) {
    return LineReader(line).Tokens();
}

} // namespace ide
