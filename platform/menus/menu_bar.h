// The top line: the submenu titles. Opened by F10, cmMenu, Alt with a title's letter or a
// click; with the menu closed it turns the items' keys into their commands.
#pragma once

#include "platform/core/view.h"
#include "platform/menus/menu_box.h"
#include "platform/menus/menu_items.h"

#include <memory>

namespace platform {

class MenuBar : public View {
public:
    // bounds: the line in the owner (the program) where the titles go.
    MenuBar(const Rect& bounds, MenuDefinition menus);
    // A definition made once and shared by every bar that shows it.
    MenuBar(const Rect& bounds, std::shared_ptr<const MenuDefinition> menus);

    const MenuDefinition& Menus() const { return *menus_; }
    // The title selected while the menu is open, -1 while it is closed.
    int CurrentTitle() const { return current_; }
    // The open drop-down, nullptr for none.
    const MenuBox* OpenBox() const { return box_; }

    // Runs the menu until an item is chosen or the menu is left; the chosen item's command
    // is then put as the next event. title: the title selected first; dropDown: its
    // drop-down opened at once; mouseHeld: the left button is down (a click started it).
    void Execute(int title, bool dropDown, bool mouseHeld);

    void Draw(DrawContext& context) override;
    // Post-process: F10, cmMenu, Alt+title letters, the items' keys; a click on a title.
    void HandleEvent(Event& event) override;

private:
    int TitleX(int title) const;
    int TitleWidth(int title) const;
    // The title under a screen point, -1 for none.
    int TitleAt(Point where) const;
    int TitleForAltKey(KeyCode key) const;
    int TitleForChar(char typed) const;
    // The first item with this key whose command is enabled.
    const MenuItem* ItemForKey(KeyCode key) const;

    void Open(int title);
    void CloseBox();
    void SelectTitle(int title, bool dropDown);
    // One event of a running menu; sets chosen when an item was chosen.
    void SessionKey(const platform::KeyEvent& key, std::uint16_t& chosen);
    void SessionMouse(const Event& event, bool& mouseHeld, std::uint16_t& chosen);
    void Leave() { running_ = false; }

    std::shared_ptr<const MenuDefinition> menus_;
    int current_ = -1;
    MenuBox* box_ = nullptr;
    bool running_ = false;
};

} // namespace platform
