// The editor's text: a gap buffer of bytes with an index of its line starts.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EditBuffer {
public:
    static constexpr std::size_t MaxSize = 65520;
    static constexpr int TabWidth = 8;

    EditBuffer();

    std::size_t Size() const { return data_.size() - GapLength(); }
    char At(std::size_t pos) const {
        return pos < gapStart_ ? data_[pos] : data_[pos + GapLength()];
    }
    std::string Text(std::size_t from, std::size_t to) const;
    // The same text into out, whose storage is kept for the next call.
    void CopyText(std::size_t from, std::size_t to, std::string& out) const;
    std::string Text() const { return Text(0, Size()); }

    // Both fail, changing nothing, when the text would grow beyond MaxSize.
    bool Assign(std::string_view text);
    bool Insert(std::size_t pos, std::string_view text);
    void Erase(std::size_t pos, std::size_t count);

    // A line ends at CR LF, at LF or at a CR alone; the text has one line more than breaks.
    std::size_t LineCount() const { return lineStarts_.size(); }
    std::size_t LineOf(std::size_t pos) const;
    std::size_t PosOfLine(std::size_t line) const;
    std::size_t LineStart(std::size_t pos) const { return lineStarts_[LineOf(pos)]; }
    // Where the line break of pos's line begins, or the text's end.
    std::size_t LineEnd(std::size_t pos) const;
    std::size_t NextLineStart(std::size_t pos) const;

    // One step over a character; a CR LF pair counts as one.
    std::size_t NextChar(std::size_t pos) const;
    std::size_t PrevChar(std::size_t pos) const;

    // Screen column of pos in its line, tabs reaching the next multiple of TabWidth.
    int ColumnOf(std::size_t pos) const;
    // The last position of pos's line whose column does not pass column.
    std::size_t PosOfColumn(std::size_t pos, int column) const;
    // Screen columns of the longest line; kept up to date by every change.
    int MaxLineWidth() const;

private:
    std::size_t GapLength() const { return gapEnd_ - gapStart_; }
    void MoveGap(std::size_t pos);
    void Reserve(std::size_t extra);
    bool IsLineStart(std::size_t pos) const;
    // The text in [pos, pos + oldLength) became [pos, pos + newLength).
    void Reindex(std::size_t pos, std::size_t oldLength, std::size_t newLength);
    // Adds (by +1) or takes back (by -1) the widths of the lines that [pos, pos + length]
    // touches, with the line before pos: exactly the lines a change there can alter.
    void CountWidths(std::size_t pos, std::size_t length, int by);
    int LineWidth(std::size_t line) const;

    std::vector<char> data_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
    std::vector<std::size_t> lineStarts_;
    // How many lines have each width.
    std::map<int, std::size_t> widthCounts_;
};

// Columns from column to the next tab stop.
inline int TabSpan(int column) {
    return EditBuffer::TabWidth - column % EditBuffer::TabWidth;
}

} // namespace platform
