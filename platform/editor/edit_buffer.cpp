#include "edit_buffer.h"

#include <algorithm>
#include <cstring>

namespace platform {

EditBuffer::EditBuffer() : lineStarts_{0}, widthCounts_{{0, 1}} {}

std::string EditBuffer::Text(std::size_t from, std::size_t to) const {
    std::string out;
    CopyText(from, to, out);
    return out;
}

void EditBuffer::CopyText(std::size_t from, std::size_t to, std::string& out) const {
    out.clear();
    if (to <= from) return;
    out.reserve(to - from);
    // The part before the gap, then the part after it.
    if (from < gapStart_) out.append(&data_[from], std::min(to, gapStart_) - from);
    if (to > gapStart_) {
        std::size_t start = std::max(from, gapStart_);
        out.append(&data_[start + GapLength()], to - start);
    }
}

void EditBuffer::MoveGap(std::size_t pos) {
    if (pos < gapStart_) {
        std::size_t count = gapStart_ - pos;
        std::memmove(&data_[gapEnd_ - count], &data_[pos], count);
        gapStart_ -= count;
        gapEnd_ -= count;
    } else if (pos > gapStart_) {
        std::size_t count = pos - gapStart_;
        std::memmove(&data_[gapStart_], &data_[gapEnd_], count);
        gapStart_ += count;
        gapEnd_ += count;
    }
}

void EditBuffer::Reserve(std::size_t extra) {
    if (GapLength() >= extra) return;
    std::size_t size = Size();
    std::size_t capacity = std::min(MaxSize, std::max(size + extra, size * 2 + 256));
    std::size_t tail = data_.size() - gapEnd_;
    std::vector<char> grown(capacity);
    std::copy_n(data_.begin(), gapStart_, grown.begin());
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(gapEnd_), tail,
                grown.end() - static_cast<std::ptrdiff_t>(tail));
    data_ = std::move(grown);
    gapEnd_ = capacity - tail;
}

bool EditBuffer::Assign(std::string_view text) {
    if (text.size() > MaxSize) return false;
    data_.assign(text.begin(), text.end());
    gapStart_ = gapEnd_ = data_.size();
    lineStarts_.assign(1, 0);
    Reindex(0, 0, text.size());
    widthCounts_.clear();
    CountWidths(0, text.size(), 1);
    return true;
}

bool EditBuffer::Insert(std::size_t pos, std::string_view text) {
    if (text.size() > MaxSize - Size()) return false;
    Reserve(text.size());
    CountWidths(pos, 0, -1);
    MoveGap(pos);
    std::copy(text.begin(), text.end(), data_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
    gapStart_ += text.size();
    Reindex(pos, 0, text.size());
    CountWidths(pos, text.size(), 1);
    return true;
}

void EditBuffer::Erase(std::size_t pos, std::size_t count) {
    count = std::min(count, Size() - pos);
    CountWidths(pos, count, -1);
    MoveGap(pos);
    gapEnd_ += count;
    Reindex(pos, count, 0);
    CountWidths(pos, 0, 1);
}

bool EditBuffer::IsLineStart(std::size_t pos) const {
    if (pos == 0) return true;
    char before = At(pos - 1);
    if (before == '\n') return true;
    return before == '\r' && (pos == Size() || At(pos) != '\n');
}

void EditBuffer::Reindex(std::size_t pos, std::size_t oldLength, std::size_t newLength) {
    // Only positions pos..pos+length can change their kind; those behind merely shift.
    auto first = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), std::size_t{0});
    first = std::lower_bound(first, lineStarts_.end(), pos);
    auto last = std::upper_bound(first, lineStarts_.end(), pos + oldLength);
    for (auto it = last; it != lineStarts_.end(); ++it)
        *it = *it - oldLength + newLength;
    std::vector<std::size_t> found;
    for (std::size_t p = std::max<std::size_t>(pos, 1); p <= pos + newLength; ++p)
        if (IsLineStart(p)) found.push_back(p);
    auto at = lineStarts_.erase(first, last);
    lineStarts_.insert(at, found.begin(), found.end());
}

std::size_t EditBuffer::LineOf(std::size_t pos) const {
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
    return static_cast<std::size_t>(it - lineStarts_.begin()) - 1;
}

std::size_t EditBuffer::PosOfLine(std::size_t line) const {
    return line < lineStarts_.size() ? lineStarts_[line] : Size();
}

std::size_t EditBuffer::NextLineStart(std::size_t pos) const {
    std::size_t line = LineOf(pos);
    return line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : Size();
}

std::size_t EditBuffer::LineEnd(std::size_t pos) const {
    std::size_t line = LineOf(pos);
    if (line + 1 >= lineStarts_.size()) return Size();
    std::size_t next = lineStarts_[line + 1];
    if (At(next - 1) == '\n' && next - 1 > lineStarts_[line] && At(next - 2) == '\r')
        return next - 2;
    return next - 1;
}

std::size_t EditBuffer::NextChar(std::size_t pos) const {
    if (pos >= Size()) return Size();
    if (At(pos) == '\r' && pos + 1 < Size() && At(pos + 1) == '\n') return pos + 2;
    return pos + 1;
}

std::size_t EditBuffer::PrevChar(std::size_t pos) const {
    if (pos == 0) return 0;
    if (pos >= 2 && At(pos - 1) == '\n' && At(pos - 2) == '\r') return pos - 2;
    return pos - 1;
}

int EditBuffer::ColumnOf(std::size_t pos) const {
    int column = 0;
    for (std::size_t p = LineStart(pos); p < pos; ++p)
        column += At(p) == '\t' ? TabSpan(column) : 1;
    return column;
}

std::size_t EditBuffer::PosOfColumn(std::size_t pos, int column) const {
    std::size_t p = LineStart(pos);
    std::size_t end = LineEnd(pos);
    int c = 0;
    while (p < end) {
        int width = At(p) == '\t' ? TabSpan(c) : 1;
        if (c + width > column) break;
        c += width;
        ++p;
    }
    return p;
}

int EditBuffer::LineWidth(std::size_t line) const {
    return ColumnOf(LineEnd(lineStarts_[line]));
}

void EditBuffer::CountWidths(std::size_t pos, std::size_t length, int by) {
    // The line before pos keeps its start and text; so does the line of pos + length,
    // shifted; those between are the ones the change made or removed.
    std::size_t last = LineOf(pos + length);
    for (std::size_t line = LineOf(pos > 0 ? pos - 1 : 0); line <= last; ++line) {
        int width = LineWidth(line);
        if (by > 0) {
            ++widthCounts_[width];
        } else if (auto it = widthCounts_.find(width);
                   it != widthCounts_.end() && --it->second == 0) {
            widthCounts_.erase(it);
        }
    }
}

int EditBuffer::MaxLineWidth() const {
    return widthCounts_.empty() ? 0 : widthCounts_.rbegin()->first;
}

} // namespace platform
