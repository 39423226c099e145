// A text field with a maximum length in bytes; a longer text is cut when it is assigned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ide {

template <std::size_t N> class ShortText {
public:
    static constexpr std::size_t MaxLength = N;

    ShortText() = default;
    ShortText(std::string_view text) : text_(text.substr(0, N)) {}
    ShortText& operator=(std::string_view text) {
        text_.assign(text.substr(0, N));
        return *this;
    }

    const std::string& Text() const { return text_; }

    friend bool operator==(const ShortText&, const ShortText&) = default;

private:
    std::string text_;
};

} // namespace ide
