// A view made of views: children in z-order, one current child, events routed to them.
#pragma once

#include "platform/core/view.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Group : public View {
public:
    explicit Group(const Rect& bounds);
    ~Group() override;

    // Inserts a view in front of all others (centred if its options say so). A visible
    // selectable view becomes current when it has ofTopSelect (windows) or when the group has
    // no current view yet (the first control of a dialog). Returns the view.
    View* Insert(std::unique_ptr<View> view);
    template <class T> T* Insert(std::unique_ptr<T> view) {
        T* raw = view.get();
        Insert(std::unique_ptr<View>(std::move(view)));
        return raw;
    }
    // Takes a child out (the next one becomes current if it was current) and hands it back.
    std::unique_ptr<View> Remove(View* view);
    // Removes a child and destroys it once the event now being handled is done.
    void DestroyLater(View* view);
    // Moves a child in the z-order directly behind front (nullptr: to the back).
    void PutBehind(View* view, View* front);

    // Children from the back-most to the front-most (insertion order = tab order).
    std::vector<View*> Children() const;
    View* FrontMost() const;
    View* BackMost() const;
    bool Contains(const View* view) const;
    // Calls f for each child from the front-most to the back-most; stops when f returns true.
    View* FirstThat(const std::function<bool(View*)>& f) const;

    // The selected child.
    View* Current() const override { return current_; }
    // Makes a child current (nullptr: none); false if the old one refused to let go.
    bool SetCurrent(View* view);
    // Moves the focus to the next (or with forwards false the previous) selectable visible
    // child in tab order; false when there is none other.
    bool SelectNext(bool forwards);

    // Runs a child modally until EndModal; returns the ending command.
    std::uint16_t ExecView(View& view);

    void Draw(DrawContext& context) override;
    // Pre-process children, the current child and post-process children get key and command
    // events; the front-most visible child under the mouse gets a mouse event; every child,
    // front-most first and hidden ones too, gets a broadcast until one handles it.
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flags, bool enable) override;
    void ChangeBounds(const Rect& bounds) override;
    // cmReleasedFocus asks the current child only, any other command every child.
    bool Valid(std::uint16_t command) override;

    std::size_t DataCount() const override;
    void GetData(DataRecord& record) const override;
    void SetData(const DataRecord& record, std::size_t& at) override;

private:
    friend class View;
    void BringToFront(View* view);
    // Chooses a new current child after the old one went away or hid.
    void ResetCurrent();
    void DrawShadow(DrawContext& context, const View& child);
    void RouteFocused(Event& event);
    void RouteMouse(Event& event);
    void RouteBroadcast(Event& event);
    // Whether a view of a list of the children taken when removals_ was removalsBefore is a
    // child still; the search only when a child was removed since.
    bool StillChild(const View* view, std::uint64_t removalsBefore) const;

    std::vector<std::unique_ptr<View>> children_; // back-most first
    std::uint64_t removals_ = 0;
    View* current_ = nullptr;
};

} // namespace platform
