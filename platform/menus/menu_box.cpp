#include "menu_box.h"

#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/hot_key.h"

#include <algorithm>

namespace platform {

namespace {

// Box-drawing characters of code page 437.
constexpr std::uint8_t Horizontal = 0xC4, Vertical = 0xB3, TopLeft = 0xDA, TopRight = 0xBF,
                       BottomLeft = 0xC0, BottomRight = 0xD9, TeeLeft = 0xC3, TeeRight = 0xB4;

int Width(std::string_view text) {
    return static_cast<int>(text.size());
}

} // namespace

MenuBox::MenuBox(Point topLeft, const SubMenu& menu)
    : View(Rect(topLeft, topLeft + SizeFor(menu))), menu_(menu) {
    SetState(sfShadow, true);
}

Point MenuBox::SizeFor(const SubMenu& menu) {
    int textWidth = 0;
    int keyWidth = 0;
    for (const auto& item : menu.items) {
        textWidth = std::max(textWidth, TildeTextWidth(item.text));
        keyWidth = std::max(keyWidth, Width(item.keyText));
    }
    // Frame and a blank on each side; three blanks between text and key text.
    int inner = textWidth + (keyWidth > 0 ? 3 + keyWidth : 0);
    return {inner + 4, static_cast<int>(menu.items.size()) + 2};
}

const MenuItem* MenuBox::SelectedItem() const {
    return selected_ < 0 ? nullptr : &menu_.items[selected_];
}

void MenuBox::SelectFirst() {
    Select(Step(-1, 1));
}

bool MenuBox::Selectable(int index) const {
    const auto& item = menu_.items[index];
    return !item.IsSeparator() && CommandEnabled(item.command);
}

int MenuBox::Step(int index, int step) const {
    int count = static_cast<int>(menu_.items.size());
    for (int tries = 0; tries < count; ++tries) {
        index = (index + step + count) % count;
        if (Selectable(index)) return index;
    }
    return -1;
}

void MenuBox::Select(int index) {
    if (index == selected_) return;
    selected_ = index;
    DrawView();
}

MenuAction MenuBox::TrackKey(const platform::KeyEvent& key) {
    int count = static_cast<int>(menu_.items.size());
    switch (key.keyCode) {
    case kbUp:
        Select(Step(selected_ < 0 ? 0 : selected_, -1));
        return MenuAction::None;
    case kbDown:
        Select(Step(selected_ < 0 ? count - 1 : selected_, 1));
        return MenuAction::None;
    case kbHome:
        Select(Step(count - 1, 1));
        return MenuAction::None;
    case kbEnd:
        Select(Step(0, -1));
        return MenuAction::None;
    case kbEnter:
        // The command may have been disabled since it was selected.
        return selected_ >= 0 && Selectable(selected_) ? MenuAction::Choose : MenuAction::None;
    case kbEsc:
        return MenuAction::Close;
    case kbLeft:
        return MenuAction::Previous;
    case kbRight:
        return MenuAction::Next;
    default:
        break;
    }
    char typed = TypedChar(key);
    if (typed == 0) return MenuAction::None;
    for (int i = 0; i < count; ++i)
        if (Selectable(i) && HotKey(menu_.items[i].text) == typed) {
            Select(i);
            return MenuAction::Choose;
        }
    return MenuAction::None;
}

bool MenuBox::TrackMouse(Point where) {
    if (!MouseInView(where)) return false;
    int row = MakeLocal(where).y - 1;
    if (row >= 0 && row < static_cast<int>(menu_.items.size()) && Selectable(row))
        Select(row);
    else
        Select(-1);
    return true;
}

void MenuBox::Draw(DrawContext& context) {
    const Attribute frame = platform::ColorOf(AppColor::MenuNormal);
    int width = Size().x;
    int height = Size().y;
    context.Fill(Extent(), ' ', frame);
    context.WriteChar(0, 0, TopLeft, frame);
    context.WriteChar(1, 0, Horizontal, frame, width - 2);
    context.WriteChar(width - 1, 0, TopRight, frame);
    context.WriteChar(0, height - 1, BottomLeft, frame);
    context.WriteChar(1, height - 1, Horizontal, frame, width - 2);
    context.WriteChar(width - 1, height - 1, BottomRight, frame);

    for (int i = 0; i < static_cast<int>(menu_.items.size()); ++i) {
        const auto& item = menu_.items[i];
        int y = i + 1;
        if (item.IsSeparator()) {
            context.WriteChar(0, y, TeeLeft, frame);
            context.WriteChar(1, y, Horizontal, frame, width - 2);
            context.WriteChar(width - 1, y, TeeRight, frame);
            continue;
        }
        context.WriteChar(0, y, Vertical, frame);
        context.WriteChar(width - 1, y, Vertical, frame);
        Attribute normal, shortcut;
        if (!CommandEnabled(item.command)) {
            normal = shortcut = platform::ColorOf(AppColor::MenuDisabled);
        } else if (i == selected_) {
            normal = platform::ColorOf(AppColor::MenuSelected);
            shortcut = platform::ColorOf(AppColor::MenuSelectedShortcut);
        } else {
            normal = frame;
            shortcut = platform::ColorOf(AppColor::MenuShortcut);
        }
        context.WriteChar(1, y, ' ', normal, width - 2);
        context.WriteTildeText(2, y, item.text, normal, shortcut);
        context.WriteText(width - 2 - Width(item.keyText), y, item.keyText, normal);
    }
}

void MenuBox::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmCommandSetChanged) {
        if (selected_ >= 0 && !Selectable(selected_)) selected_ = -1;
        DrawView();
    }
}

} // namespace platform
