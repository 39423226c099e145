#include "ide/assemble/result_display.h"

#include "asmcore/assembler.h"
#include "ide/shared/ide_commands.h"
#include "platform/core/screen_names.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/static_text.h"

#include <string>

namespace ide {

namespace {

// The boxes of the result display lie here on the desktop.
const platform::Rect ResultBox{40, 11, 78, 17};

void ShowCentred(std::string_view text, std::uint16_t kind) {
    platform::MessageBoxRect(ResultBox, std::string(1, platform::CenterMark) + std::string(text),
                             kind | platform::mfOKButton);
}

// The core's message, a file name in it shown by its characters.
std::string ErrorMessage() {
    asmcore::ErrorTextParts error = asmcore::SplitErrorText();
    return std::string(error.Before) + platform::NameForScreen(error.Name) +
           std::string(error.After);
}

} // namespace

void ResultDisplayStep(IdeShell& app) {
    switch (app.ResultState) {
    case ResultState::MoveToError:
        app.ResultState = ResultState::ShowError;
        app.PutEvent(
            platform::Event::BroadcastAt(cmIdeGotoError, {app.ErrorColumn, app.ErrorLine}));
        break;
    case ResultState::ShowError:
        app.ResultState = ResultState::None;
        ShowCentred(ErrorMessage(), platform::mfError);
        break;
    case ResultState::Succeeded:
        app.ResultState = ResultState::ShowSuccess;
        break;
    case ResultState::ShowSuccess:
        app.ResultState = ResultState::None;
        ShowCentred("Success !!", platform::mfInformation);
        break;
    default: // None, or a value from outside the enumeration
        app.ResultState = ResultState::None;
        break;
    }
}

} // namespace ide
