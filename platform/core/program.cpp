#include "platform/core/program.h"

#include "platform/core/command_set.h"
#include "platform/core/commands.h"
#include "platform/core/display.h"

namespace platform {

namespace {

Program* instance = nullptr;

// Whether a screen point of a view is covered by a visible view in front of it or of one
// of its owners.
bool Covered(const View& view, Point global) {
    for (const View* v = &view; v->Owner(); v = v->Owner())
        for (View* front = v->NextInFront(); front; front = front->NextInFront())
            if (front->IsVisible() && front->MouseInView(global)) return true;
    return false;
}

// Whether a screen point lies inside a view and inside every owner.
bool Inside(const View& view, Point global) {
    for (const View* v = &view; v; v = v->Owner())
        if (!v->MouseInView(global)) return false;
    return true;
}

void UpdateDisplay(std::uint16_t biosMode, Point size) {
    auto& d = Display();
    d.mode = DescribeScreenMode(biosMode, size);
    d.shadowSize = ShadowSizeForMode(d.mode);
    SetCurrentPalette(PaletteForMode(d.mode));
}

} // namespace

Program::Program(ScreenBackend& screen, InputSource& input)
    : Group(Rect(Point{}, screen.Size())), screen_(screen), input_(input), previous_(instance) {
    instance = this;
    buffer_.Resize(Size().x, Size().y);
    ResetEnabledCommands();
    auto& d = Display();
    d.monochrome = screen.ColorCount() < 8;
    d.mouseDelta = {8, 8};
    UpdateDisplay(d.monochrome ? 7 : 3, Size());
    View::SetState(sfSelected | sfFocused | sfActive, true); // NOLINT(bugprone-parent-virtual-call)
}

Program::~Program() {
    instance = previous_;
}

Program* Program::Instance() {
    return instance;
}

std::uint16_t Program::Run() {
    return RunModal(*this);
}

std::uint16_t Program::RunModal(View& view) {
    bool wasModal = view.GetState(sfModal);
    view.state_ |= sfModal;
    view.endRequested_ = false;
    modalStack_.push_back(&view);
    RequestRedraw();
    for (;;) {
        Event event;
        GetEvent(event);
        if (event.what != evNothing) {
            bool disabled = event.what == evCommand && !CommandEnabled(event.message.command);
            if (!disabled) {
                view.HandleEvent(event);
                if (event.what != evNothing) EventError(event);
            }
            RequestRedraw();
        }
        DestroyDeferred();
        if (view.endRequested_) {
            view.endRequested_ = false;
            if (view.Valid(view.endState_)) break;
        }
    }
    modalStack_.pop_back();
    if (!wasModal) view.state_ &= ~sfModal;
    return view.endState_;
}

void Program::PutEvent(const Event& event) {
    pending_.push_back(event);
}

void Program::GetEvent(Event& event) {
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
        return;
    }
    // Input that waits is taken before anything is drawn: type-ahead draws once.
    if (input_.Poll(event, 0)) {
        TakeInput(event);
        return;
    }
    event = Event{};
    if (redrawPending_) Redraw();
    if (idleDue_) {
        idleDue_ = false;
        Idle();
        return;
    }
    int wait = -1;
    if (idleTimer_) {
        wait = static_cast<int>(idleTimer_->count());
        idleTimer_.reset();
    }
    bool got = input_.Poll(event, wait);
    idleDue_ = true;
    if (got)
        TakeInput(event);
    else
        event = Event{};
}

void Program::RequestIdle(std::chrono::milliseconds after) {
    if (after.count() <= 0)
        idleDue_ = true;
    else if (!idleTimer_ || after < *idleTimer_)
        idleTimer_ = after;
}

void Program::TakeInput(Event& event) {
    idleDue_ = true;
    if (event.what == evResize) {
        ScreenResized();
        event.what = evNothing;
    }
}

void Program::HandleEvent(Event& event) {
    Group::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmQuit) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

void Program::Idle() {
    if (!TakeCommandSetChanged()) return;
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    // A view that changed commands on hearing of it: the views hear of that at the next idle
    // turn, and the screen shows it at once.
    if (CommandSetChanged()) RequestRedraw();
}

void Program::EventError(Event& event) {
    // A quit that reaches a nested modal run (a scripted end of input, a queued quit) ends
    // that run and goes on to the outer ones.
    if (event.what == evCommand && event.message.command == cmQuit && modalStack_.back() != this) {
        View* modal = modalStack_.back();
        modal->endState_ = cmCancel;
        modal->endRequested_ = true;
        PutEvent(event);
    }
}

void Program::OutOfMemory() {}

std::unique_ptr<View> Program::ValidView(std::unique_ptr<View> view) {
    if (!view) {
        OutOfMemory();
        return nullptr;
    }
    if (!view->Valid(cmValid)) return nullptr;
    return view;
}

void Program::Redraw() {
    redrawPending_ = false;
    DrawContext context(buffer_, {0, 0}, Extent());
    Draw(context);
    for (int y = 0; y < buffer_.Height(); ++y)
        screen_.WriteRow(y, buffer_.Row(y), buffer_.Width());

    View* focused = this;
    while (View* child = focused->Current())
        focused = child;
    Point where{};
    CursorShape shape = CursorShape::Hidden;
    if (focused != this && focused->GetState(sfCursorVis) && focused->IsExposed()) {
        Point global = focused->MakeGlobal(focused->CursorPos());
        if (Inside(*focused, global) && !Covered(*focused, global)) {
            where = global;
            shape = focused->GetState(sfCursorIns) ? CursorShape::Block : CursorShape::Underline;
        }
    }
    screen_.SetCursor(where, shape);
    screen_.Flush();
}

void Program::Draw(DrawContext& context) {
    context.Fill(Extent(), ' ', 0x07);
    Group::Draw(context);
}

void Program::ScreenResized() {
    Point size = screen_.Size();
    buffer_.Resize(size.x, size.y);
    UpdateDisplay(Display().mode & 0xFF, size);
    ChangeBounds(Rect(Point{}, size));
    RequestRedraw();
}

void Program::SetScreenMode(std::uint16_t mode) {
    if (auto size = ScreenSizeForMode(mode)) screen_.RequestSize(*size);
    Display().mode = mode & 0xFF;
    ScreenResized();
}

std::uint16_t Program::ScreenMode() const {
    return Display().mode;
}

void Program::SetMouseDeltas(int deltaX, int deltaY) {
    Display().mouseDelta = {deltaX, deltaY};
}

Point Program::MouseDeltas() const {
    return Display().mouseDelta;
}

bool Program::IsMonochrome() const {
    return Display().monochrome;
}

void Program::Suspend() {
    screen_.Suspend();
}

void Program::Resume() {
    screen_.Resume();
    ScreenResized();
    Redraw();
}

void Program::DestroyDeferred() {
    doomed_.clear();
}

} // namespace platform
