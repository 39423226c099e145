// Error and information boxes with a text and a set of buttons.
#pragma once

#include "platform/core/geometry.h"
#include "platform/dialogs/dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum MessageFlags : std::uint16_t {
    mfError = 0x0001,       // titled "Error"
    mfInformation = 0x0002, // titled "Information"
    mfYesButton = 0x0100,
    mfNoButton = 0x0200,
    mfOKButton = 0x0400,
    mfCancelButton = 0x0800,
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// The longest text a box shows.
inline constexpr std::size_t MessageTextLimit = 255;

// The format with each "%s" replaced by the argument and "%%" by "%", cut to the limit.
std::string FormatText(std::string_view format, std::string_view argument);

// The rectangle that shows all of a box's text: bounds when the text fits, else as much
// wider as needed (up to limit, the desktop's size), then higher, moved left and up so that
// it stays within the limit.
Rect FitMessageBox(const Rect& bounds, std::string_view text, Point limit);

// The box in a rectangle of the desktop, not yet run: the text in a static text (its lines
// centred where they start with code 3), the buttons of flags side by side on the third row
// from the bottom, the first one default and focused.
std::unique_ptr<Dialog> BuildMessageBox(const Rect& bounds, std::string_view text,
                                        std::uint16_t flags);
// The standard box, 40 x 9 centred on the desktop, run modally; returns the command of the
// pressed button (cmCancel for Esc, or when no application runs).
std::uint16_t MessageBox(std::string_view text, std::uint16_t flags);
// The same in a rectangle of the desktop, fitted to the text.
std::uint16_t MessageBoxRect(const Rect& bounds, std::string_view text, std::uint16_t flags);

} // namespace platform
