#include "file_editor.h"

#include "editor_command_state.h"
#include "editor_commands.h"
#include "editor_shared.h"
#include "indicator.h"
#include "platform/core/commands.h"
#include "platform/core/group.h"
#include "platform/views/scroll_bar.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int WheelLines = 3;

bool IsTypedChar(const KeyEvent& key) {
    std::uint8_t c = key.CharCode();
    return key.keyCode != kbCtrlBack && (c == '\t' || c >= 32);
}

} // namespace

FileEditor::FileEditor(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar,
                       Indicator* indicator, const std::string& fileName)
    : View(bounds), hScrollBar_(hScrollBar), vScrollBar_(vScrollBar), indicator_(indicator) {
    options |= ofSelectable;
    growMode = gfGrowHiX | gfGrowHiY;
    ShowCursor();
    SetViewSize(Size());
    loaded_ = Load(fileName);
    UpdateViews();
}

FileEditor::~FileEditor() {
    if (FocusedEditor() == this) SetFocusedEditor(nullptr);
    if (Clipboard == this) {
        Clipboard = nullptr;
        RefreshEditorCommands();
    }
}

void FileEditor::BecomeClipboard() {
    Clipboard = this;
    undoEnabled = false;
    SetText(Buffer().Text());
    Changed(ecFileName);
}

void FileEditor::Changed(unsigned what) {
    if (what & ecFileName) Message(Owner(), evBroadcast, cmEditorNameChanged, this);
    UpdateViews();
    RefreshEditorCommands();
    DrawView();
}

void FileEditor::UpdateViews() {
    Point size = Size();
    Point delta = Delta();
    if (hScrollBar_) {
        int limit = std::max(Buffer().MaxLineWidth() + 1 - size.x, delta.x);
        hScrollBar_->SetParams(delta.x, 0, std::max(limit, 0), std::max(size.x / 2, 1), 1);
    }
    if (vScrollBar_) {
        int limit = std::max(static_cast<int>(LineCount()) - size.y, delta.y);
        vScrollBar_->SetParams(delta.y, 0, std::max(limit, 0), std::max(size.y - 1, 1), 1);
    }
    if (indicator_) indicator_->SetValue(static_cast<int>(CursorLine()), CursorColumn(), modified);
    View::SetCursor(CursorColumn() - delta.x, static_cast<int>(CursorLine()) - delta.y);
    SetState(sfCursorIns, !insertMode);
}

void FileEditor::ChangeBounds(const Rect& bounds) {
    View::ChangeBounds(bounds);
    SetViewSize(Size());
    UpdateViews();
}

void FileEditor::SetState(std::uint16_t flags, bool enable) {
    View::SetState(flags, enable);
    if (!(flags & sfFocused)) return;
    if (enable)
        SetFocusedEditor(this);
    else if (FocusedEditor() == this)
        SetFocusedEditor(nullptr);
}

bool FileEditor::Valid(std::uint16_t command) {
    if (command == cmValid) return loaded_;
    if (command == cmClose || command == cmQuit) return CanClose();
    return true;
}

Point FileEditor::CursorScreenPoint() const {
    return MakeGlobal(FileEditorCore::CursorScreenPoint());
}

void FileEditor::DrawLine(DrawContext& context, int y, int line, Attribute normal,
                          Attribute selected) {
    LineColors& colors = lineColors_;
    colors.blank = normal;
    colors.selected = selected;
    const EditBuffer& buffer = Buffer();
    bool inText = line < static_cast<int>(LineCount());
    std::size_t start = inText ? buffer.PosOfLine(static_cast<std::size_t>(line)) : 0;
    std::string& text = lineText_;
    if (inText)
        buffer.CopyText(start, buffer.LineEnd(start), text);
    else
        text.clear();
    colors.text.assign(text.size(), normal);
    if (!text.empty()) ColorText(text, colors.text);
    ColorLine(line, colors);

    int width = Size().x;
    int first = Delta().x;
    context.WriteChar(0, y, ' ', colors.blank, width);
    const std::size_t selStart = SelStart();
    const std::size_t selEnd = SelEnd();
    auto attrAt = [&](std::size_t i) {
        std::size_t pos = start + i;
        return pos >= selStart && pos < selEnd ? colors.selected : colors.text[i];
    };
    auto drawnAsOther = [&](char c) { return c == '\t' || (c == ' ' && showBlanks); };
    // x is the view column of text[i]; a run of plain characters in one colour is one write
    int x = -first;
    for (std::size_t i = 0; i < text.size() && x < width;) {
        char c = text[i];
        Attribute attr = attrAt(i);
        if (drawnAsOther(c)) {
            int span = c == '\t' ? TabSpan(x + first) : 1;
            std::uint8_t shown = c == '\t' ? ' ' : BlankDot;
            int from = std::max(x, 0);
            if (x + span > from) context.WriteChar(from, y, shown, attr, x + span - from);
            x += span;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && static_cast<int>(end - i) < width - x &&
               !drawnAsOther(text[end]) && attrAt(end) == attr)
            ++end;
        std::size_t skip = x < 0 ? std::min(static_cast<std::size_t>(-x), end - i) : 0;
        if (skip < end - i)
            context.WriteText(x + static_cast<int>(skip), y,
                              std::string_view(text).substr(i + skip, end - i - skip), attr);
        x += static_cast<int>(end - i);
        i = end;
    }
}

void FileEditor::Draw(DrawContext& context) {
    Attribute normal = ColorOf(WindowColor::Text);
    Attribute selected = ColorOf(WindowColor::SelectedText);
    for (int y = 0; y < Size().y; ++y)
        DrawLine(context, y, Delta().y + y, normal, selected);
}

void FileEditor::ConvertEvent(Event& event) {
    if (event.what != evKeyDown) return;
    KeyCode key = event.keyDown.keyCode;
    std::uint16_t command = 0;
    if (prefix_ != KeyPrefix::None) {
        command = EditorKeyCommand(prefix_, key);
        prefix_ = KeyPrefix::None;
        if (command == 0) {
            ClearEvent(event);
            return;
        }
    } else if (KeyPrefix prefix = PrefixOf(key); prefix != KeyPrefix::None) {
        prefix_ = prefix;
        ClearEvent(event);
        return;
    } else {
        command = EditorKeyCommand(KeyPrefix::None, key);
    }
    if (command == 0) return;
    event.what = evCommand;
    event.message.command = command;
    event.message.infoPtr = nullptr;
}

void FileEditor::TrackMouse(Event& event) {
    auto positionOf = [this](const Event& e) {
        Point p = MakeLocal(e.mouse.where);
        Point d = Delta();
        Point size = Size();
        // Dragged beyond an edge, the text scrolls.
        if (p.y < 0)
            ScrollTo(d.x, d.y - 1);
        else if (p.y >= size.y)
            ScrollTo(d.x, d.y + 1);
        if (p.x < 0)
            ScrollTo(Delta().x - 1, Delta().y);
        else if (p.x >= size.x)
            ScrollTo(Delta().x + 1, Delta().y);
        p.x = std::clamp(p.x, 0, size.x - 1);
        p.y = std::clamp(p.y, 0, size.y - 1);
        return PosAt(p.x + Delta().x, p.y + Delta().y);
    };
    MoveCursor(positionOf(event), event.mouse.shiftState & kbShift);
    while (MouseEvent(event, evMouseMove | evMouseAuto))
        MoveCursor(positionOf(event), true);
}

void FileEditor::HandleEvent(Event& event) {
    View::HandleEvent(event);
    ConvertEvent(event);
    switch (event.what) {
    case evMouseDown:
        TrackMouse(event);
        ClearEvent(event);
        break;
    case evMouseWheel: {
        int lastTop = std::max(static_cast<int>(LineCount()) - Size().y, 0);
        ScrollTo(Delta().x, std::clamp(Delta().y + event.mouse.wheel * WheelLines, 0,
                                       std::max(lastTop, Delta().y)));
        ClearEvent(event);
        break;
    }
    case evKeyDown:
        if (IsTypedChar(event.keyDown)) {
            TypeChar(static_cast<char>(event.keyDown.CharCode()));
            ClearEvent(event);
        }
        break;
    case evCommand:
        if (event.message.command == cmPasteText) {
            // One edit, exactly as pasted: no indent of its own, nothing trimmed.
            InsertText(*static_cast<const std::string*>(event.message.infoPtr));
            ClearEvent(event);
        } else if (ExecuteCommand(event.message.command, ShiftHeld(event))) {
            ClearEvent(event);
        }
        break;
    case evBroadcast:
        if (event.message.command != cmScrollBarChanged || event.message.infoPtr == nullptr) break;
        if (event.message.infoPtr == hScrollBar_) ScrollTo(hScrollBar_->Value(), Delta().y);
        if (event.message.infoPtr == vScrollBar_) ScrollTo(Delta().x, vScrollBar_->Value());
        break;
    default:
        break;
    }
}

} // namespace platform
