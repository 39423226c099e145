#include "ide/app/about_box.h"

#include "common/cp437.h"
#include "platform/dialogs/message_box.h"

namespace ide {

using common::operator""_cp437;

std::string_view AboutText() {
    return "\x03"
           "Entwicklungsumgebung\n\x03"
           "für PIC 16C71 (MicroChip)\n\x03"
           "Version 1.02"_cp437;
}

void ShowAboutBox() {
    platform::MessageBox(AboutText(), platform::mfInformation | platform::mfOKButton);
}

} // namespace ide
