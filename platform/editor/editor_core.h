// The editor without a screen: text, cursor, selection, commands, undo, clipboard, search.
#pragma once

#include "edit_buffer.h"
#include "platform/core/geometry.h"
#include "undo_history.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// What changed, for Changed().
enum : unsigned {
    ecText = 0x01,   // the text (and so the modified state)
    ecCursor = 0x02, // cursor or selection
    ecScroll = 0x04, // the first shown column or line
    ecState = 0x08,  // modes, undo history, clipboard contents
    ecFileName = 0x10,
};

class EditorCore {
public:
    EditorCore() = default;
    virtual ~EditorCore();
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    const EditBuffer& Buffer() const { return buffer_; }
    std::size_t Cursor() const { return cursor_; }
    std::size_t Anchor() const { return anchor_; }
    std::size_t SelStart() const { return std::min(anchor_, cursor_); }
    std::size_t SelEnd() const { return std::max(anchor_, cursor_); }
    bool HasSelection() const { return anchor_ != cursor_; }
    std::string SelectedText() const { return buffer_.Text(SelStart(), SelEnd()); }
    int CursorColumn() const { return buffer_.ColumnOf(cursor_); }
    std::size_t CursorLine() const { return buffer_.LineOf(cursor_); }
    std::size_t LineCount() const { return buffer_.LineCount(); }
    bool IsSelecting() const { return selecting_; }
    bool CanUndo() const { return !history_.IsEmpty(); }

    // The first shown column and line, and the size of the shown area.
    Point Delta() const { return delta_; }
    Point ViewSize() const { return viewSize_; }
    void SetViewSize(Point size);

    bool insertMode = true;
    bool autoIndent = true;
    bool undoEnabled = true;
    bool modified = false;

    // Replaces the whole text, forgetting the history; false when it does not fit.
    bool SetText(std::string_view text);

    // An editor command or one of cut, copy, paste, undo, clear, find, replace,
    // search again; shift is whether a Shift key is held. False for any other command.
    virtual bool ExecuteCommand(std::uint16_t command, bool shift = false);
    // A typed character: replaces the selection, or the character under the cursor
    // in overwrite mode.
    virtual void TypeChar(char c);

    // Puts the cursor at pos; extend keeps the selection's anchor.
    virtual void MoveCursor(std::size_t pos, bool extend);
    void SetSelection(std::size_t anchor, std::size_t cursor);
    // Moves n lines to the same screen column, or to a shorter line's end.
    virtual void MoveLines(int n, bool extend);
    // The text at the cursor, in place of the selection; the cursor ends behind it.
    virtual bool InsertText(std::string_view text);
    // Inserts at pos; the cursor moves along when it stands at or behind pos.
    virtual bool InsertAt(std::size_t pos, std::string_view text);
    virtual void DeleteRange(std::size_t from, std::size_t to);
    // Ends a selection being made, as every typed or deleted text does.
    void DeleteSelection();

    virtual void ScrollTo(int column, int line);
    // Scrolls as little as needed to show the cursor.
    virtual void TrackCursor();
    // The position shown at a column and line of the text.
    std::size_t PosAt(int column, int line) const;
    // The cursor on the screen, for the replacement prompt.
    virtual Point CursorScreenPoint() const;

    // Groups the edits between them into one undo step; steps nest. The changes of a step
    // are told once, at its end.
    void BeginStep(bool typing = false);
    void EndStep();

protected:
    // Told of the changes, for redrawing and command states: at once outside a step,
    // gathered at the end of the outermost one.
    virtual void Changed(unsigned /*what*/) {}
    void Notify(unsigned what);
    // Tells the changes gathered so far, before the user is asked something mid-step.
    void FlushChanges();

    void Undo();
    bool Copy();
    void Cut();
    void Paste();
    void Find();
    void Replace();
    void DoSearchReplace();

    std::size_t WordLeft(std::size_t pos) const;
    std::size_t WordRight(std::size_t pos) const;
    std::size_t DelWordEnd(std::size_t pos) const;
    void NewLine();
    bool Move(std::uint16_t command, bool extend);

private:
    void ReportOutOfMemory();
    void EraseText(std::size_t from, std::size_t to);

    EditBuffer buffer_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    bool selecting_ = false;
    Point delta_;
    Point viewSize_{80, 25};
    UndoHistory history_;
    int stepDepth_ = 0;
    unsigned pendingChanges_ = 0;
    bool couldUndo_ = false;
};

} // namespace platform
