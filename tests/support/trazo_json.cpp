#include "tests/support/trazo_json.h"

#include <cctype>
#include <stdexcept>

namespace test_support {

namespace {

// A reader that demands each piece in turn and throws at the first that is not there.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    void Expect(const std::string& piece) {
        if (text_.compare(at_, piece.size(), piece) != 0)
            throw std::runtime_error("expected '" + piece + "' at " + std::to_string(at_));
        at_ += piece.size();
    }
    bool Next(const std::string& piece) {
        if (text_.compare(at_, piece.size(), piece) != 0) return false;
        at_ += piece.size();
        return true;
    }
    std::uint64_t Number() {
        std::size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            ++at_;
        if (start == at_ || (text_[start] == '0' && at_ - start > 1))
            throw std::runtime_error("expected a number at " + std::to_string(start));
        return std::stoull(text_.substr(start, at_ - start));
    }
    std::vector<unsigned> Numbers() {
        std::vector<unsigned> numbers;
        Expect("[");
        if (Next("]")) return numbers;
        do
            numbers.push_back(static_cast<unsigned>(Number()));
        while (Next(", "));
        Expect("]");
        return numbers;
    }
    std::string Name() {
        Expect("\"");
        std::size_t end = text_.find('"', at_);
        if (end == std::string::npos) throw std::runtime_error("unterminated name");
        std::string name = text_.substr(at_, end - at_);
        at_ = end + 1;
        return name;
    }
    bool AtEnd() const { return at_ == text_.size(); }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

} // namespace

unsigned TrazoState::SfrValue(const std::string& name) const {
    for (const auto& [sfr, value] : Sfr)
        if (sfr == name) return value;
    throw std::out_of_range("no SFR " + name);
}

std::optional<TrazoState> ParseTrazoJson(const std::string& text, std::string* why) {
    TrazoState state;
    try {
        Reader reader(text);
        reader.Expect("{\"cycles\": ");
        state.Cycles = reader.Number();
        reader.Expect(", \"pc\": ");
        state.Pc = static_cast<unsigned>(reader.Number());
        reader.Expect(", \"w\": ");
        state.W = static_cast<unsigned>(reader.Number());
        reader.Expect(", \"stack\": ");
        state.Stack = reader.Numbers();
        reader.Expect(", \"sleeping\": ");
        state.Sleeping = reader.Next("true");
        if (!state.Sleeping) reader.Expect("false");
        reader.Expect(", \"sfr\": {");
        do {
            std::string name = reader.Name();
            reader.Expect(": ");
            state.Sfr.emplace_back(name, static_cast<unsigned>(reader.Number()));
        } while (reader.Next(", "));
        reader.Expect("}, \"ram\": ");
        state.Ram = reader.Numbers();
        reader.Expect(", \"config\": ");
        state.Config = static_cast<unsigned>(reader.Number());
        reader.Expect("}\r\n");
        if (!reader.AtEnd()) throw std::runtime_error("text after the object");
    } catch (const std::exception& error) {
        if (why) *why = error.what();
        return std::nullopt;
    }
    return state;
}

} // namespace test_support
