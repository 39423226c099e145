#include "platform/dialogs/dialog.h"

#include "platform/core/char_class.h"
#include "platform/core/commands.h"
#include "platform/dialogs/shortcut_target.h"

#include <cctype>

namespace platform {

Dialog::Dialog(const Rect& bounds, std::string title)
    : Window(bounds, std::move(title), WindowScheme::Gray) {
    flags = wfMove | wfClose;
    growMode = 0;
}

bool Dialog::DispatchShortcut(char letter) {
    for (View* child : Children()) {
        if (!child->IsVisible() || child->GetState(sfDisabled)) continue;
        auto* target = dynamic_cast<ShortcutTarget*>(child);
        if (target != nullptr && target->TakeShortcut(letter)) return true;
    }
    return false;
}

namespace {

bool EndsDialog(std::uint16_t command) {
    return command == cmOK || command == cmCancel || command == cmYes || command == cmNo;
}

} // namespace

void Dialog::HandleEvent(Event& event) {
    if (event.what == evKeyDown) {
        char alt = AltChar(event.keyDown.keyCode);
        if (alt != 0 && DispatchShortcut(alt)) {
            ClearEvent(event);
            return;
        }
    }
    Window::HandleEvent(event);

    if (event.what == evKeyDown) {
        KeyCode key = event.keyDown.keyCode;
        unsigned char ch = event.keyDown.CharCode();
        if (key == kbEsc) {
            PutEvent(Event::Command(cmCancel, this));
            ClearEvent(event);
        } else if (key == kbEnter) {
            Message(this, evBroadcast, cmDefault, nullptr);
            ClearEvent(event);
        } else if (std::isalnum(ch) && ch < 128 &&
                   DispatchShortcut(FoldCase(static_cast<char>(ch)))) {
            ClearEvent(event);
        }
    } else if (event.what == evCommand && EndsDialog(event.message.command) && GetState(sfModal)) {
        if (event.message.command == cmOK) Message(this, evBroadcast, cmRecordHistory, nullptr);
        EndModal(event.message.command);
        ClearEvent(event);
    }
}

} // namespace platform
