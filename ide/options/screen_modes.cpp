#include "ide/options/screen_modes.h"

#include "ide/shared/ide_commands.h"

namespace ide {

namespace {

constexpr std::uint16_t ColorText = 3;
constexpr std::uint16_t MonochromeText = 7;
constexpr std::uint16_t HighText = 0x103; // colour text with the 8 x 8 character set
constexpr int TextMouseDelta = 8;

} // namespace

void SetScreenModeCommand(IdeShell& app, std::uint16_t command) {
    bool monochrome = app.IsMonochrome();
    if (command != cmIdeVideo80x25 && monochrome) return;
    const IdeSettings& settings = Settings();
    switch (command) {
    case cmIdeVideo80x25:
        app.SetMouseDeltas(TextMouseDelta, TextMouseDelta);
        app.SetScreenMode(monochrome ? MonochromeText : ColorText);
        break;
    case cmIdeVideoHigh:
        app.SetMouseDeltas(TextMouseDelta, TextMouseDelta);
        app.SetScreenMode(HighText);
        break;
    case cmIdeVideoSpecial:
        app.SetMouseDeltas(settings.MouseDeltaX, settings.MouseDeltaY);
        app.SetScreenMode(static_cast<std::uint16_t>(settings.SpecialMode));
        break;
    default:
        return;
    }
    app.Redraw();
}

} // namespace ide
