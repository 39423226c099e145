// The IDE's editor view: the cursor may stand beyond a line's end (the line is padded),
// lines lose their trailing blanks when left, a margin of one row and column stays around
// the cursor, and the error broadcast moves the cursor and highlights its line.
#pragma once

#include "platform/editor/file_editor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ide {

// The attribute of the highlighted error line, fixed whatever the palette.
inline constexpr platform::Attribute ErrorLineAttribute = 0x9F;
// The debugger's lines: the next instruction's, and those with a breakpoint.
inline constexpr platform::Attribute ExecutionLineAttribute = 0x2F;
inline constexpr platform::Attribute BreakpointLineAttribute = 0x4F;

class IdeEditor : public platform::FileEditor {
public:
    using FileEditor::FileEditor;

    // The screen column vertical moves try to reach; taken from the cursor at every event.
    std::int16_t WantedColumn = 0;
    // The text line drawn in the error colour, -1 for none.
    std::int16_t HighlightLine = -1;

    // The line of the debugger's next instruction, -1 for none; moves the cursor there.
    void SetExecutionLine(int line);
    int ExecutionLine() const { return executionLine_; }
    // Breakpoint lines, ascending; they move with the lines inserted or deleted above them.
    const std::vector<int>& BreakpointLines() const { return breakpointLines_; }
    // Sets or clears the breakpoint of a line; true when it is set now.
    bool ToggleBreakpoint(int line);
    void ClearBreakpoints();
    // Counts the edits of the text, so that a debugger knows whether it changed.
    unsigned EditCount() const { return editCount_; }
    bool InsertAt(std::size_t pos, std::string_view text) override;
    void DeleteRange(std::size_t from, std::size_t to) override;

    // Deletes the blanks and tabs just before pos (at or after the cursor, in its line).
    void TrimLineEnd(std::size_t pos);
    // Moves n lines, trimming the line left and padding the target up to WantedColumn.
    void MoveLines(int n, bool extend) override;
    // Scrolls so that the point lies off the first and last shown column and row (unless
    // it is at column or line 0, or the text ends there).
    void KeepCursorVisible(int x, int y);

    bool ExecuteCommand(std::uint16_t command, bool shift = false) override;
    void TypeChar(char c) override;
    // The cmIdeGotoError broadcast; everything else as the platform's editor.
    void HandleEvent(platform::Event& event) override;

protected:
    void ConvertEvent(platform::Event& event) override;
    void Changed(unsigned what) override;
    // The words of a source in their syntax colours, when the settings ask for them.
    void ColorText(std::string_view text, std::vector<platform::Attribute>& colors) const override;
    // Over them the debugger's lines (a breakpoint's, the next instruction's over it), and
    // on top the error line, whole and its selection too.
    void ColorLine(int line, LineColors& colors) const override;

private:
    void GoToError(platform::Point where);
    void ClearHighlight();
    void CharRight(bool extend);
    void PageMove(int direction, bool extend);
    void NewLineTrimmed();

    int executionLine_ = -1;
    std::vector<int> breakpointLines_;
    unsigned editCount_ = 0;
};

} // namespace ide
