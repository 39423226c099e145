// A one-line text field with a maximum length in bytes, selection and horizontal scrolling.
#pragma once

#include "platform/core/view.h"

#include <cstddef>
#include <string>

namespace platform {

class InputLine : public View {
public:
    InputLine(const Rect& bounds, std::size_t maxLength);

    const std::string& Text() const { return text_; }
    // Cut to the maximum length; the whole text selected, the cursor at its end.
    void SetText(std::string text);
    std::size_t MaxLength() const { return maxLength_; }
    std::size_t CursorAt() const { return cursor_; }
    std::size_t SelectionStart() const { return selStart_; }
    std::size_t SelectionEnd() const { return selEnd_; }
    bool Overwriting() const { return overwrite_; }
    void SelectAll(bool enable);

    void Draw(DrawContext& context) override;
    // While focused: characters, Left, Right, Home, End (with Shift they select), Backspace,
    // Del, Ins (overwrite), Ctrl-Y (clear); a click places the cursor, a drag selects.
    void HandleEvent(Event& event) override;
    // Taking the focus selects the whole text.
    void SetState(std::uint16_t flags, bool enable) override;

    std::size_t DataCount() const override { return 1; }
    void GetData(DataRecord& record) const override;
    void SetData(const DataRecord& record, std::size_t& at) override;

private:
    bool HandleKey(const platform::KeyEvent& key);
    void MoveCursor(std::size_t to, bool extend);
    void DeleteSelection();
    void Type(char ch);
    std::size_t PositionAt(Point global) const;
    // Scrolls so that the cursor lies in the visible part.
    void AdjustScroll();
    int TextColumns() const { return Size().x - 2; }

    std::string text_;
    std::size_t maxLength_;
    std::size_t cursor_ = 0;
    std::size_t first_ = 0; // first byte shown
    std::size_t selStart_ = 0;
    std::size_t selEnd_ = 0;
    std::size_t anchor_ = 0; // the fixed end of a selection being made
    bool overwrite_ = false;
};

} // namespace platform
