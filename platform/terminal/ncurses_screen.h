// The terminal as the framework's screen, through wide-character ncurses. It owns the
// terminal session: its modes, the mouse reporting, and handing it to a child program.
#pragma once

#include "color_map.h"
#include "platform/screen/backend.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform {

class NcursesScreen : public ScreenBackend {
public:
    NcursesScreen();
    ~NcursesScreen() override;
    NcursesScreen(const NcursesScreen&) = delete;
    NcursesScreen& operator=(const NcursesScreen&) = delete;

    Point Size() const override;
    void RequestSize(Point size) override;
    int ColorCount() const override;
    bool CanShowLineDrawing() const override { return utf8_; }

    void WriteRow(int y, const Cell* cells, int count) override;
    void SetCursor(Point where, CursorShape shape) override;
    void Flush() override;

    void Suspend() override;
    void Resume() override;

    // Whether the locale's characters are UTF-8.
    bool Utf8() const { return utf8_; }

private:
    struct CellLook {
        bool known = false;
        attr_t attributes = A_NORMAL;
        short pair = 0;
    };
    const CellLook& LookOf(Attribute attr);
    void MatchSize();
    void Forget();

    bool utf8_ = false;
    ColorMode mode_ = ColorMode::Monochrome;
    std::array<wchar_t, 256> glyphs_{};
    std::array<CellLook, 256> looks_{};
    std::array<short, 256> pairOfColors_{}; // by foreground * 16 + background
    short nextPair_ = 1;

    // What the terminal shows: the cells last sent, and which rows are known.
    Point size_;
    std::vector<Cell> sent_;
    std::vector<bool> rowKnown_;

    Point cursor_;
    CursorShape shape_ = CursorShape::Hidden;
};

} // namespace platform
