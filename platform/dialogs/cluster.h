// A group of marked items laid out in columns: check boxes (bits of a 16-bit word) and
// radio buttons (one of them chosen).
#pragma once

#include "platform/core/view.h"
#include "platform/dialogs/shortcut_target.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Cluster : public View, public ShortcutTarget {
public:
    Cluster(const Rect& bounds, std::vector<std::string> items);

    const std::vector<std::string>& Items() const { return items_; }
    std::uint16_t Value() const { return value_; }
    void SetValue(std::uint16_t value);
    // The item with the cursor.
    int Focused() const { return focused_; }

    // Whether an item is marked, and what choosing it does.
    virtual bool Mark(int item) const = 0;
    virtual void Press(int item) = 0;

    void Draw(DrawContext& context) override;
    // While focused: the arrows move between the items, Space chooses; a click chooses.
    void HandleEvent(Event& event) override;
    // An item's letter focuses the cluster on it and chooses it.
    bool TakeShortcut(char letter) override;

    std::size_t DataCount() const override { return 1; }
    void GetData(DataRecord& record) const override;
    void SetData(const DataRecord& record, std::size_t& at) override;

protected:
    // The box drawn before each item: "[ ]" or "( )", and the character of a marked one.
    virtual const char* Box() const = 0;
    virtual char Marker() const = 0;
    // Called when the cursor moved to another item.
    virtual void MovedTo(int item);

    std::uint16_t value_ = 0;

private:
    Point ItemOrigin(int item) const;
    int ItemAt(Point local) const;
    void MoveFocus(int item);

    std::vector<std::string> items_;
    int focused_ = 0;
};

class CheckBoxes : public Cluster {
public:
    using Cluster::Cluster;
    // Item i is bit i of the value; choosing it toggles the bit.
    bool Mark(int item) const override;
    void Press(int item) override;

protected:
    const char* Box() const override { return " [ ] "; }
    char Marker() const override { return 'X'; }
};

class RadioButtons : public Cluster {
public:
    using Cluster::Cluster;
    // The value is the number of the chosen item; moving the cursor chooses.
    bool Mark(int item) const override;
    void Press(int item) override;

protected:
    const char* Box() const override { return " ( ) "; }
    char Marker() const override { return '\x07'; }
    void MovedTo(int item) override;
};

} // namespace platform
