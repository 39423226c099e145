// The drop-down of one submenu: framed items, key texts on the right, separators as lines.
#pragma once

#include "platform/core/view.h"
#include "platform/menus/menu_items.h"

namespace platform {

// What a key asks of an open drop-down.
enum class MenuAction { None, Choose, Close, Previous, Next };

class MenuBox : public View {
public:
    // topLeft in the owner's coordinates; the size follows from the items.
    MenuBox(Point topLeft, const SubMenu& menu);
    static Point SizeFor(const SubMenu& menu);

    // The selected item, -1 for none; only enabled items can be selected.
    int Selected() const { return selected_; }
    const MenuItem* SelectedItem() const;
    void SelectFirst();

    // Arrows, Home, End, Enter, Esc and item letters (a letter chooses its item at once).
    MenuAction TrackKey(const platform::KeyEvent& key);
    // Selects the enabled item under a screen point; false when the point is not in the box.
    bool TrackMouse(Point where);

    void Draw(DrawContext& context) override;
    // Redraws when the enabled commands change.
    void HandleEvent(Event& event) override;

private:
    bool Selectable(int index) const;
    // The next selectable item from index in direction step, wrapping; -1 when there is none.
    int Step(int index, int step) const;
    void Select(int index);

    const SubMenu& menu_;
    int selected_ = -1;
};

} // namespace platform
