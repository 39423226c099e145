#include "menu_bar.h"

#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/group.h"
#include "platform/core/hot_key.h"
#include "platform/core/program.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {

MenuBar::MenuBar(const Rect& bounds, MenuDefinition menus)
    : MenuBar(bounds, std::make_shared<const MenuDefinition>(std::move(menus))) {}

MenuBar::MenuBar(const Rect& bounds, std::shared_ptr<const MenuDefinition> menus)
    : View(bounds), menus_(std::move(menus)) {
    growMode = gfGrowHiX;
    options |= ofPostProcess;
}

int MenuBar::TitleWidth(int title) const {
    return TildeTextWidth(Menus()[title].title) + 2;
}

int MenuBar::TitleX(int title) const {
    int x = 1;
    for (int i = 0; i < title; ++i)
        x += TitleWidth(i);
    return x;
}

int MenuBar::TitleAt(Point where) const {
    if (!MouseInView(where)) return -1;
    int x = MakeLocal(where).x;
    for (int i = 0; i < static_cast<int>(Menus().size()); ++i)
        if (x >= TitleX(i) && x < TitleX(i) + TitleWidth(i)) return i;
    return -1;
}

int MenuBar::TitleForChar(char typed) const {
    if (typed == 0) return -1;
    for (int i = 0; i < static_cast<int>(Menus().size()); ++i)
        if (HotKey(Menus()[i].title) == typed) return i;
    return -1;
}

int MenuBar::TitleForAltKey(KeyCode key) const {
    // Alt-Space opens a title that has no letter or digit, the system menu ("~≡~").
    if (key == kbAltSpace) {
        for (int i = 0; i < static_cast<int>(Menus().size()); ++i)
            if (!std::isalnum(static_cast<unsigned char>(HotKey(Menus()[i].title)))) return i;
        return -1;
    }
    return TitleForChar(AltChar(key));
}

const MenuItem* MenuBar::ItemForKey(KeyCode key) const {
    if (key == kbNoKey) return nullptr;
    for (const auto& menu : Menus())
        for (const auto& item : menu.items)
            if (!item.IsSeparator() && item.keyCode == key && CommandEnabled(item.command))
                return &item;
    return nullptr;
}

void MenuBar::Open(int title) {
    CloseBox();
    Group* owner = Owner();
    if (owner == nullptr) return;
    const SubMenu& menu = Menus()[title];
    Point size = MenuBox::SizeFor(menu);
    Point at = Origin() + Point{TitleX(title), 1};
    // Keep the drop-down on the screen at the right edge.
    at.x = std::max(0, std::min(at.x, owner->Size().x - size.x));
    auto box = std::make_unique<MenuBox>(at, menu);
    box->SelectFirst();
    box_ = owner->Insert(std::move(box));
}

void MenuBar::CloseBox() {
    if (box_ == nullptr) return;
    // Taken out and destroyed here: the box never outlives the menu it shows.
    Owner()->Remove(box_);
    box_ = nullptr;
}

void MenuBar::SelectTitle(int title, bool dropDown) {
    current_ = title;
    if (dropDown)
        Open(title);
    else
        CloseBox();
    DrawView();
}

void MenuBar::Execute(int title, bool dropDown, bool mouseHeld) {
    Program* program = Program::Instance();
    if (program == nullptr || Menus().empty() || running_) return;
    running_ = true;
    SelectTitle(title, dropDown);
    std::uint16_t chosen = 0;
    while (running_) {
        Event event;
        program->GetEvent(event);
        if (event.what == evKeyDown) {
            SessionKey(event.keyDown, chosen);
        } else if (event.what & evMouse) {
            SessionMouse(event, mouseHeld, chosen);
        } else if (event.what == evBroadcast) {
            program->HandleEvent(event);
        } else if (event.what != evNothing) {
            // A command or a resize ends the menu and goes on to the program.
            Leave();
            PutEvent(event);
        }
    }
    CloseBox();
    current_ = -1;
    DrawView();
    if (chosen != 0) PutEvent(Event::Command(chosen));
}

void MenuBar::SessionKey(const platform::KeyEvent& key, std::uint16_t& chosen) {
    int count = static_cast<int>(Menus().size());
    if (box_ != nullptr) {
        switch (box_->TrackKey(key)) {
        case MenuAction::Choose:
            chosen = box_->SelectedItem()->command;
            Leave();
            return;
        case MenuAction::Close:
            SelectTitle(current_, false);
            return;
        case MenuAction::Previous:
            SelectTitle((current_ + count - 1) % count, true);
            return;
        case MenuAction::Next:
            SelectTitle((current_ + 1) % count, true);
            return;
        case MenuAction::None:
            break;
        }
    } else {
        switch (key.keyCode) {
        case kbLeft:
            SelectTitle((current_ + count - 1) % count, false);
            return;
        case kbRight:
            SelectTitle((current_ + 1) % count, false);
            return;
        case kbEnter:
        case kbDown:
            SelectTitle(current_, true);
            return;
        case kbEsc:
            Leave();
            return;
        default:
            if (int title = TitleForChar(TypedChar(key)); title >= 0) {
                SelectTitle(title, true);
                return;
            }
        }
    }
    if (key.keyCode == kbF10) {
        Leave();
    } else if (int title = TitleForAltKey(key.keyCode); title >= 0) {
        SelectTitle(title, true);
    } else if (const MenuItem* item = ItemForKey(key.keyCode)) {
        chosen = item->command;
        Leave();
    }
}

void MenuBar::SessionMouse(const Event& event, bool& mouseHeld, std::uint16_t& chosen) {
    Point where = event.mouse.where;
    int title = TitleAt(where);
    bool inBox = box_ != nullptr && box_->MouseInView(where);
    switch (event.what) {
    case evMouseDown:
        if (title >= 0) {
            if (title != current_ || box_ == nullptr) SelectTitle(title, true);
        } else if (inBox) {
            box_->TrackMouse(where);
        } else {
            Leave();
            return;
        }
        mouseHeld = true;
        return;
    case evMouseMove:
    case evMouseAuto:
        if (!mouseHeld) return;
        if (title >= 0 && title != current_)
            SelectTitle(title, true);
        else if (box_ != nullptr)
            box_->TrackMouse(where);
        return;
    case evMouseUp:
        if (!mouseHeld) return;
        mouseHeld = false;
        if (inBox) {
            box_->TrackMouse(where);
            if (const MenuItem* item = box_->SelectedItem()) {
                chosen = item->command;
                Leave();
            }
        } else if (title < 0) {
            Leave();
        }
        return;
    default:
        return;
    }
}

void MenuBar::Draw(DrawContext& context) {
    context.Fill(Extent(), ' ', platform::ColorOf(AppColor::MenuNormal));
    for (int i = 0; i < static_cast<int>(Menus().size()); ++i) {
        bool selected = i == current_;
        Attribute normal =
            platform::ColorOf(selected ? AppColor::MenuSelected : AppColor::MenuNormal);
        Attribute shortcut =
            platform::ColorOf(selected ? AppColor::MenuSelectedShortcut : AppColor::MenuShortcut);
        int x = TitleX(i);
        context.WriteChar(x, 0, ' ', normal, TitleWidth(i));
        context.WriteTildeText(x + 1, 0, Menus()[i].title, normal, shortcut);
    }
}

void MenuBar::HandleEvent(Event& event) {
    View::HandleEvent(event);
    switch (event.what) {
    case evMouseDown:
        if (int title = TitleAt(event.mouse.where); title >= 0) {
            ClearEvent(event);
            Execute(title, true, true);
        }
        break;
    case evKeyDown:
        if (event.keyDown.keyCode == kbF10) {
            ClearEvent(event);
            Execute(0, false, false);
        } else if (const MenuItem* item = ItemForKey(event.keyDown.keyCode)) {
            ClearEvent(event);
            PutEvent(Event::Command(item->command));
        } else if (int title = TitleForAltKey(event.keyDown.keyCode); title >= 0) {
            ClearEvent(event);
            Execute(title, true, false);
        }
        break;
    case evCommand:
        if (event.message.command == cmMenu) {
            ClearEvent(event);
            Execute(0, false, false);
        }
        break;
    default:
        break;
    }
}

} // namespace platform
