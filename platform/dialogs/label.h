// The caption of a control: its click or its ~letter~ focuses the control, and it is
// highlighted while the control has the focus.
#pragma once

#include "platform/core/view.h"
#include "platform/dialogs/shortcut_target.h"

#include <string>

namespace platform {

class Label : public View, public ShortcutTarget {
public:
    Label(const Rect& bounds, std::string text, View* link);

    const std::string& Text() const { return text_; }
    View* Link() const { return link_; }

    void Draw(DrawContext& context) override;
    void HandleEvent(Event& event) override;
    bool TakeShortcut(char letter) override;

private:
    void FocusLink();

    std::string text_;
    View* link_;
};

} // namespace platform
