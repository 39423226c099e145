#include "ide/assemble/result_display.h"

#include "asmcore/assembler.h"
#include "ide/shared/ide_commands.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/static_text.h"

#include <string>

namespace ide {

namespace {

// The boxes of the result display lie here on the desktop.
const platform::Rect ResultBox{40, 11, 78, 17};

// Where the broadcast's info points; it lives until the next error display.
platform::Point ErrorPosition;

void ShowCentred(std::string_view text, std::uint16_t kind) {
    platform::MessageBoxRect(ResultBox, std::string(1, platform::CenterMark) + std::string(text),
                             kind | platform::mfOKButton);
}

} // namespace

void ResultDisplayStep(IdeShell& app) {
    switch (app.ResultState) {
    case 1:
        app.ResultState = 2;
        ErrorPosition = {app.ErrorColumn, app.ErrorLine};
        app.PutEvent(platform::Event::Broadcast(cmIdeGotoError, &ErrorPosition));
        break;
    case 2:
        app.ResultState = 0;
        ShowCentred(asmcore::ErrorText, platform::mfError);
        break;
    case -1:
        app.ResultState = -2;
        break;
    case -2:
        app.ResultState = 0;
        ShowCentred("Success !!", platform::mfInformation);
        break;
    default:
        app.ResultState = 0;
        break;
    }
}

} // namespace ide
