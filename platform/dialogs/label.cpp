#include "platform/dialogs/label.h"

namespace platform {

Label::Label(const Rect& bounds, std::string text, View* link)
    : View(bounds), text_(std::move(text)), link_(link) {}

void Label::Draw(DrawContext& context) {
    bool lit = link_ != nullptr && link_->GetState(sfFocused);
    Attribute normal = ColorOf(lit ? WindowColor::LabelHighlight : WindowColor::LabelNormal);
    context.Fill(Extent(), ' ', normal);
    context.WriteTildeText(1, 0, text_, normal, ColorOf(WindowColor::LabelShortcut));
}

void Label::FocusLink() {
    if (link_ != nullptr && (link_->options & ofSelectable) != 0) link_->Focus();
}

void Label::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evMouseDown) {
        FocusLink();
        ClearEvent(event);
    }
}

bool Label::TakeShortcut(char letter) {
    if (letter == 0 || HotKey(text_) != letter || link_ == nullptr) return false;
    FocusLink();
    return true;
}

} // namespace platform
