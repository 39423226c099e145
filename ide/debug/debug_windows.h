// The debugger's windows: each shows rows of text about the machine and passes the user's
// actions on its rows (choose, toggle, insert, delete) to whoever built it.
#pragma once

#include "ide/debug/debug_rows.h"
#include "platform/dialogs/list_viewer.h"
#include "platform/views/window.h"

#include <functional>
#include <string>
#include <vector>

namespace ide {

enum class RowAction {
    Choose, // Enter or a double click
    Toggle, // Space or a click
    Insert, // Ins
    Delete, // Del
};

class DebugRowsView : public platform::ListViewer {
public:
    using RowSource = std::function<std::vector<DebugRow>()>;
    using ActionHandler = std::function<void(int row, RowAction action)>;

    DebugRowsView(const platform::Rect& bounds, platform::ScrollBar* scrollBar, RowSource source);

    // Takes the rows anew from the source and redraws.
    void Refresh();
    const std::vector<DebugRow>& Rows() const { return rows_; }
    void SetActionHandler(ActionHandler handler) { onAction_ = std::move(handler); }

    std::string GetText(int item) const override;
    void SelectItem(int item) override;
    void Draw(platform::DrawContext& context) override;
    void HandleEvent(platform::Event& event) override;

private:
    void Act(int row, RowAction action);

    RowSource source_;
    ActionHandler onAction_;
    std::vector<DebugRow> rows_;
};

// The attribute of a value that the last command changed, fixed whatever the palette.
inline constexpr platform::Attribute ChangedValueAttribute = 0x3E;

class DebugWindow : public platform::Window {
public:
    DebugWindow(const platform::Rect& bounds, std::string title, DebugRowsView::RowSource source);
    ~DebugWindow() override;

    // Called when the window is destroyed (closed by the user, or with the program).
    void SetDestroyedHandler(std::function<void()> handler) { onDestroyed_ = std::move(handler); }

    DebugRowsView& Rows() { return *rows_; }
    // At least wide enough for a value and its name.
    void SizeLimits(platform::Point& min, platform::Point& max) const override;

private:
    DebugRowsView* rows_;
    std::function<void()> onDestroyed_;
};

} // namespace ide
