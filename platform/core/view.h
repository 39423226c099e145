// The base of everything on the screen: a rectangle in its owner that draws itself and handles
// events.
#pragma once

#include "platform/core/data_record.h"
#include "platform/core/draw_context.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/palette.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

class Group;

enum StateFlags : std::uint16_t {
    sfVisible = 0x0001,
    sfCursorVis = 0x0002, // the text cursor shows at the cursor position while focused
    sfCursorIns = 0x0004, // block cursor (overwrite mode) instead of the underline
    sfShadow = 0x0008,
    sfActive = 0x0010,   // the window is the active one
    sfSelected = 0x0020, // the current view of its owner
    sfFocused = 0x0040,  // selected, and every owner up to the program selected too
    sfDragging = 0x0080, // being moved or resized
    sfDisabled = 0x0100,
    sfModal = 0x0200, // runs a modal loop
};

enum OptionFlags : std::uint16_t {
    ofSelectable = 0x0001, // can take the focus (a view that cannot simply lacks this)
    ofTopSelect = 0x0002,  // selecting it brings it to the front
    ofFirstClick = 0x0004, // the click that selects it is handled by it as well
    ofFramed = 0x0008,
    ofPreProcess = 0x0010,  // sees focused events before the focused view
    ofPostProcess = 0x0020, // sees focused events the focused view left
    ofCenterX = 0x0100,     // centred horizontally in the owner on insertion
    ofCenterY = 0x0200,     // centred vertically in the owner on insertion
    ofCentered = ofCenterX | ofCenterY,
    ofTileable = 0x0800, // Tile and Cascade place it
};

// How a view follows a change of its owner's size.
enum GrowFlags : std::uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10, // the edges scale with the owner instead of moving by the difference
};

// What DragView may do.
enum DragFlags : std::uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitAll = 0xF0, // the view stays inside the limits
};

class View {
public:
    explicit View(const Rect& bounds);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // --- geometry ---
    Rect Bounds() const { return bounds_; } // in the owner's coordinates
    Rect Extent() const;                    // (0, 0)-(width, height)
    Point Size() const { return bounds_.b - bounds_.a; }
    Point Origin() const { return bounds_.a; }
    // Moves and sizes the view (owner coordinates); groups pass the change on to children.
    virtual void ChangeBounds(const Rect& bounds);
    // The smallest and largest size the view accepts.
    virtual void SizeLimits(Point& min, Point& max) const;
    void MoveTo(int x, int y);
    // Bounds after the owner changed its size by delta (uses the grow mode).
    Rect CalcBounds(Point delta, Point oldOwnerSize) const;
    Point MakeGlobal(Point local) const;  // view coordinates to screen coordinates
    Point MakeLocal(Point global) const;  // screen coordinates to view coordinates
    bool MouseInView(Point global) const; // a screen point lies inside the view

    // --- state and options ---
    std::uint16_t State() const { return state_; }
    bool GetState(std::uint16_t flags) const { return (state_ & flags) == flags; }
    // Sets or clears state flags, with their effects (focus broadcasts, redraw, hiding).
    virtual void SetState(std::uint16_t flags, bool enable);
    std::uint16_t options = 0; // OptionFlags
    std::uint8_t growMode = 0; // GrowFlags
    std::uint8_t dragMode = dmLimitAll;
    std::uint16_t helpContext = 0;

    void Show();
    void Hide();
    bool IsVisible() const { return GetState(sfVisible); }
    // Visible here and in every owner.
    bool IsExposed() const;

    // --- owner and z-order ---
    Group* Owner() const { return owner_; }
    // The selected child of a group; a view that holds no others has none.
    virtual View* Current() const { return nullptr; }
    // The view in front of this one in the owner, nullptr for the front-most.
    View* NextInFront() const;
    // Brings the view to the front of its owner.
    void MakeFirst();
    // Makes this the owner's current view; false if the current view refused to let go.
    bool Select();
    // Selects the view and every owner up to the program, so it gets the focus.
    bool Focus();

    // --- cursor ---
    Point CursorPos() const { return cursor_; }
    void SetCursor(int x, int y);
    void ShowCursor() { SetState(sfCursorVis, true); }
    void HideCursor() { SetState(sfCursorVis, false); }
    void NormalCursor() { SetState(sfCursorIns, false); }
    void BlockCursor() { SetState(sfCursorIns, true); }

    // --- drawing ---
    // Draws the whole view into the context (its own coordinates).
    virtual void Draw(DrawContext& context) = 0;
    // Asks for a repaint: the program redraws the screen before it waits for input again.
    void DrawView();
    // The colour scheme of the window the view lies in (nullopt: not in a window).
    virtual std::optional<WindowScheme> ColorScheme() const;
    // A role's attribute in the scheme of the enclosing window (gray when there is none).
    Attribute ColorOf(WindowColor role) const;

    // --- events ---
    // Handles an event; a handled event is cleared. The base selects a selectable view on a
    // mouse click (and eats the click unless the view has ofFirstClick).
    virtual void HandleEvent(Event& event);
    void ClearEvent(Event& event);
    // Waits for the next mouse event of a kind in mask during a drag; false at the button's
    // release or when another event came (that one is put back).
    bool MouseEvent(Event& event, std::uint16_t mask);
    // Waits for the next key; false when another event came (that one is put back).
    bool KeyEvent(Event& event);
    // Puts an event as the next one of the program's queue.
    void PutEvent(const Event& event);
    // Moves or resizes the view by the mouse (from a mouse-down event) or, given a key event,
    // by the keyboard: arrows move, Shift-arrows size, Enter ends, Esc restores.
    void DragView(Event& event, std::uint8_t mode, const Rect& limits, Point minSize,
                  Point maxSize);

    // --- validation and modal runs ---
    // Whether the view agrees to command (cmValid after construction, cmQuit, cmClose, cmOK).
    virtual bool Valid(std::uint16_t command);
    // Ends the modal run of this view or of the nearest modal owner with command.
    void EndModal(std::uint16_t command);
    // The command that ended the view's last modal run.
    std::uint16_t EndState() const { return endState_; }

    // --- dialog data ---
    // Number of fields the view holds in a data record.
    virtual std::size_t DataCount() const { return 0; }
    // Appends the view's fields.
    virtual void GetData(DataRecord& record) const;
    // Takes the view's fields from record[at...] and moves at past them.
    virtual void SetData(const DataRecord& record, std::size_t& at);

private:
    friend class Group;
    friend class Program;

    Rect bounds_;
    Group* owner_ = nullptr;
    std::uint16_t state_ = sfVisible;
    Point cursor_;
    std::uint16_t endState_ = 0;
    bool endRequested_ = false;
};

// Sends an event to a view; returns the infoPtr of the event when the view handled it
// (a handler answers by putting itself there), nullptr otherwise.
void* Message(View* receiver, std::uint16_t what, std::uint16_t command, void* info);

} // namespace platform
