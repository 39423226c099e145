// The about box of "~Ü~ber ZORBIN...".
#pragma once

#include <string_view>

namespace ide {

// The box's three centred lines.
std::string_view AboutText();

// The standard information box with an OK button.
void ShowAboutBox();

} // namespace ide
