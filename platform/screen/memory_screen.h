// A screen in memory for tests: text and attributes readable apart.
#pragma once

#include "platform/core/backend.h"

#include <string>
#include <vector>

namespace platform {

class MemoryScreen : public ScreenBackend {
public:
    explicit MemoryScreen(Point size = {80, 25}, int colorCount = 16);

    Point Size() const override { return size_; }
    // Recorded; the size changes to the request unless requests are refused.
    void RequestSize(Point size) override;
    int ColorCount() const override { return colorCount_; }
    bool CanShowLineDrawing() const override { return true; }
    void WriteRow(int y, const Cell* cells, int count) override;
    void SetCursor(Point where, CursorShape shape) override;
    void Flush() override { ++flushes_; }
    void Suspend() override { ++suspends_; }
    void Resume() override { ++resumes_; }
    void WaitForKey() override { ++keyWaits_; }

    // Changes the size as a terminal resize would (the test then sends evResize).
    void SetSize(Point size);
    // RequestSize leaves the size as it is, as a terminal that cannot resize does.
    void RefuseSizeRequests(bool refuse) { refuse_ = refuse; }

    std::string RowText(int y) const;
    // Text of a part of a row.
    std::string TextAt(int x, int y, int width) const;
    Attribute AttrAt(int x, int y) const;
    std::uint8_t CharAt(int x, int y) const;
    Point CursorPos() const { return cursor_; }
    CursorShape CursorShapeNow() const { return shape_; }
    const std::vector<Point>& SizeRequests() const { return requests_; }
    int Flushes() const { return flushes_; }
    int Suspends() const { return suspends_; }
    int Resumes() const { return resumes_; }
    int KeyWaits() const { return keyWaits_; }

private:
    Point size_;
    int colorCount_;
    ScreenBuffer cells_;
    Point cursor_;
    CursorShape shape_ = CursorShape::Hidden;
    std::vector<Point> requests_;
    bool refuse_ = false;
    int flushes_ = 0;
    int suspends_ = 0;
    int resumes_ = 0;
    int keyWaits_ = 0;
};

} // namespace platform
