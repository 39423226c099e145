#include "platform/dialogs/input_line.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint8_t ArrowLeft = 0x11;
constexpr std::uint8_t ArrowRight = 0x10;

} // namespace

InputLine::InputLine(const Rect& bounds, std::size_t maxLength)
    : View(bounds), maxLength_(maxLength) {
    options |= ofSelectable | ofFirstClick;
    View::SetState(sfCursorVis, true);
}

void InputLine::SetText(std::string text) {
    if (text.size() > maxLength_) text.resize(maxLength_);
    text_ = std::move(text);
    SelectAll(true);
}

void InputLine::SelectAll(bool enable) {
    selStart_ = 0;
    selEnd_ = enable ? text_.size() : 0;
    cursor_ = enable ? text_.size() : 0;
    anchor_ = 0;
    first_ = 0;
    AdjustScroll();
    DrawView();
}

void InputLine::AdjustScroll() {
    std::size_t columns = static_cast<std::size_t>(std::max(TextColumns(), 1));
    // Behind a full text nothing can be typed: the cursor may stand in the arrow's cell.
    if (text_.size() >= maxLength_ && cursor_ == text_.size()) ++columns;
    if (cursor_ < first_) first_ = cursor_;
    if (cursor_ >= first_ + columns) first_ = cursor_ - columns + 1;
    SetCursor(static_cast<int>(cursor_ - first_) + 1, 0);
}

void InputLine::Draw(DrawContext& context) {
    Attribute normal = ColorOf(WindowColor::InputNormal);
    Attribute selected = ColorOf(WindowColor::InputSelected);
    Attribute arrow = ColorOf(WindowColor::InputArrow);
    int width = Size().x;
    context.Fill(Extent(), ' ', normal);
    bool focused = GetState(sfFocused);
    int columns = TextColumns();
    for (int i = 0; i < columns && first_ + i < text_.size(); ++i) {
        std::size_t at = first_ + i;
        bool inSelection = focused && at >= selStart_ && at < selEnd_;
        context.WriteChar(i + 1, 0, static_cast<std::uint8_t>(text_[at]),
                          inSelection ? selected : normal);
    }
    if (first_ > 0) context.WriteChar(0, 0, ArrowLeft, arrow);
    if (text_.size() > first_ + std::max(columns, 0))
        context.WriteChar(width - 1, 0, ArrowRight, arrow);
}

void InputLine::MoveCursor(std::size_t to, bool extend) {
    if (!extend) {
        anchor_ = to;
        selStart_ = selEnd_ = 0;
    } else {
        if (selStart_ == selEnd_) anchor_ = cursor_;
        selStart_ = std::min(anchor_, to);
        selEnd_ = std::max(anchor_, to);
    }
    cursor_ = to;
}

void InputLine::DeleteSelection() {
    if (selStart_ >= selEnd_) return;
    text_.erase(selStart_, selEnd_ - selStart_);
    cursor_ = anchor_ = selStart_;
    selStart_ = selEnd_ = 0;
}

void InputLine::Type(char ch) {
    bool hadSelection = selStart_ < selEnd_;
    DeleteSelection();
    if (overwrite_ && !hadSelection && cursor_ < text_.size()) text_.erase(cursor_, 1);
    if (text_.size() < maxLength_) text_.insert(cursor_++, 1, ch);
    anchor_ = cursor_;
}

bool InputLine::HandleKey(const platform::KeyEvent& key) {
    bool shift = (key.shiftState & kbShift) != 0;
    switch (key.keyCode) {
    case kbLeft:
        MoveCursor(cursor_ > 0 ? cursor_ - 1 : 0, shift);
        return true;
    case kbRight:
        MoveCursor(std::min(cursor_ + 1, text_.size()), shift);
        return true;
    case kbHome:
        MoveCursor(0, shift);
        return true;
    case kbEnd:
        MoveCursor(text_.size(), shift);
        return true;
    case kbBack:
        if (selStart_ < selEnd_) {
            DeleteSelection();
        } else if (cursor_ > 0) {
            text_.erase(--cursor_, 1);
            anchor_ = cursor_;
        }
        return true;
    case kbDel:
        if (selStart_ < selEnd_)
            DeleteSelection();
        else if (cursor_ < text_.size())
            text_.erase(cursor_, 1);
        return true;
    case kbIns:
        overwrite_ = !overwrite_;
        SetState(sfCursorIns, overwrite_);
        return true;
    default:
        break;
    }
    if (key.keyCode == CtrlLetterKey('Y')) {
        text_.clear();
        MoveCursor(0, false);
        return true;
    }
    std::uint8_t ch = key.CharCode();
    if (ch >= ' ' && ch != 0x7F) {
        Type(static_cast<char>(ch));
        return true;
    }
    return false;
}

std::size_t InputLine::PositionAt(Point global) const {
    int x = MakeLocal(global).x - 1 + static_cast<int>(first_);
    return static_cast<std::size_t>(std::clamp(x, 0, static_cast<int>(text_.size())));
}

void InputLine::HandleEvent(Event& event) {
    View::HandleEvent(event);
    if (!GetState(sfSelected)) return;
    if (event.what == evKeyDown) {
        if (HandleKey(event.keyDown)) {
            AdjustScroll();
            DrawView();
            ClearEvent(event);
        }
    } else if (event.what == evMouseDown) {
        if (event.mouse.doubleClick) {
            SelectAll(true);
        } else {
            MoveCursor(PositionAt(event.mouse.where), false);
            while (MouseEvent(event, evMouseMove | evMouseAuto)) {
                MoveCursor(PositionAt(event.mouse.where), true);
                AdjustScroll();
                DrawView();
            }
        }
        AdjustScroll();
        DrawView();
        ClearEvent(event);
    }
}

void InputLine::SetState(std::uint16_t flags, bool enable) {
    View::SetState(flags, enable);
    if ((flags & sfFocused) != 0) SelectAll(enable);
}

void InputLine::GetData(DataRecord& record) const {
    record.emplace_back(text_);
}

void InputLine::SetData(const DataRecord& record, std::size_t& at) {
    SetText(std::get<std::string>(record.at(at++)));
}

} // namespace platform
