#include "platform/dialogs/message_box.h"

#include "platform/core/commands.h"
#include "platform/dialogs/button.h"
#include "platform/dialogs/static_text.h"
#include "platform/views/application.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int ButtonWidth = 10;
constexpr int ButtonGap = 2;
constexpr Point StandardSize{40, 9};

struct ButtonKind {
    std::uint16_t flag;
    const char* title;
    std::uint16_t command;
};
constexpr ButtonKind ButtonKinds[] = {
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
};

Application* RunningApplication() {
    return dynamic_cast<Application*>(Program::Instance());
}

} // namespace

std::string FormatText(std::string_view format, std::string_view argument) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += argument;
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
        } else {
            out += format[i];
        }
    }
    if (out.size() > MessageTextLimit) out.resize(MessageTextLimit);
    return out;
}

namespace {

// The text lies from column 3 to two before the right edge, from row 2 to above the buttons.
constexpr Point TextMargins{5, 5};

int TextRows(std::string_view text, int boxWidth) {
    return static_cast<int>(
        LayOutText(std::string(text.substr(0, MessageTextLimit)), boxWidth - TextMargins.x).size());
}

} // namespace

Rect FitMessageBox(const Rect& bounds, std::string_view text, Point limit) {
    int width = bounds.Width();
    int height = bounds.Height();
    int rows = height - TextMargins.y;
    if (TextRows(text, width) <= rows) return bounds;
    while (width < limit.x && TextRows(text, width) > rows)
        ++width;
    height = std::max(height, std::min(limit.y, TextRows(text, width) + TextMargins.y));
    int x = std::max(0, std::min(bounds.a.x, limit.x - width));
    int y = std::max(0, std::min(bounds.a.y, limit.y - height));
    return Rect(x, y, x + width, y + height);
}

std::unique_ptr<Dialog> BuildMessageBox(const Rect& bounds, std::string_view text,
                                        std::uint16_t flags) {
    const char* title = (flags & mfError) != 0 ? "Error" : "Information";
    auto box = std::make_unique<Dialog>(bounds, title);
    int width = bounds.Width();
    int height = bounds.Height();
    box->Insert(std::make_unique<StaticText>(Rect(3, 2, width - 2, height - 3),
                                             std::string(text.substr(0, MessageTextLimit))));

    int count = 0;
    for (const ButtonKind& kind : ButtonKinds)
        if ((flags & kind.flag) != 0) ++count;
    int x = (width - (count * (ButtonWidth + ButtonGap) - ButtonGap)) / 2;
    Button* first = nullptr;
    for (const ButtonKind& kind : ButtonKinds) {
        if ((flags & kind.flag) == 0) continue;
        auto* button = box->Insert(
            std::make_unique<Button>(Rect(x, height - 3, x + ButtonWidth, height - 1), kind.title,
                                     kind.command, first == nullptr ? bfDefault : bfNormal));
        if (first == nullptr) first = button;
        x += ButtonWidth + ButtonGap;
    }
    if (first != nullptr) first->Select();
    return box;
}

std::uint16_t MessageBoxRect(const Rect& bounds, std::string_view text, std::uint16_t flags) {
    Application* application = RunningApplication();
    if (application == nullptr) return cmCancel;
    Point limit = application->GetDesktop() != nullptr ? application->GetDesktop()->Size()
                                                       : application->Size();
    return application->ExecuteDialog(
        BuildMessageBox(FitMessageBox(bounds, text, limit), text, flags), nullptr);
}

std::uint16_t MessageBox(std::string_view text, std::uint16_t flags) {
    Application* application = RunningApplication();
    if (application == nullptr || application->GetDesktop() == nullptr) return cmCancel;
    Point desktop = application->GetDesktop()->Size();
    Rect bounds(0, 0, StandardSize.x, StandardSize.y);
    return MessageBoxRect(
        bounds.Moved((desktop.x - StandardSize.x) / 2, (desktop.y - StandardSize.y) / 2), text,
        flags);
}

} // namespace platform
