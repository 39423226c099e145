// The IDE's editor view: the cursor may stand beyond a line's end (the line is padded),
// lines lose their trailing blanks when left, a margin of one row and column stays around
// the cursor, and the error broadcast moves the cursor and highlights its line.
#pragma once

#include "platform/editor/file_editor.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace ide {

// The attribute of the highlighted error line, fixed whatever the palette.
inline constexpr platform::Attribute ErrorLineAttribute = 0x9F;

class IdeEditor : public platform::FileEditor {
public:
    using FileEditor::FileEditor;

    // The screen column vertical moves try to reach; taken from the cursor at every event.
    std::int16_t WantedColumn = 0;
    // The text line drawn in the error colour, -1 for none.
    std::int16_t HighlightLine = -1;

    // Deletes the blanks and tabs just before pos (at or after the cursor, in its line).
    void TrimLineEnd(std::size_t pos);
    // Moves n lines, trimming the line left and padding the target up to WantedColumn.
    void MoveLines(int n, bool extend) override;
    // Scrolls so that the point lies off the first and last shown column and row (unless
    // it is at column or line 0, or the text ends there).
    void KeepCursorVisible(int x, int y);

    bool ExecuteCommand(std::uint16_t command, bool shift = false) override;
    void TypeChar(char c) override;
    void Draw(platform::DrawContext& context) override;
    // The cmIdeGotoError broadcast; everything else as the platform's editor.
    void HandleEvent(platform::Event& event) override;

protected:
    void ConvertEvent(platform::Event& event) override;

private:
    void GoToError(platform::Point where);
    void ClearHighlight();
    void CharRight(bool extend);
    void PageMove(int direction, bool extend);
    void NewLineTrimmed();
};

} // namespace ide
