// The file editor as a view: draws the text, turns keys and the mouse into editor commands,
// keeps its scroll bars and indicator up to date and the editing commands enabled.
#pragma once

#include "file_editor_core.h"
#include "key_map.h"
#include "platform/core/view.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Indicator;
class ScrollBar;

class FileEditor : public View, public FileEditorCore {
public:
    // Loads the named file unless the name is empty; Valid(cmValid) tells whether it could.
    FileEditor(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar,
               Indicator* indicator, const std::string& fileName);
    ~FileEditor() override;

    // Blanks drawn as a middle dot.
    bool showBlanks = false;
    static constexpr std::uint8_t BlankDot = 250;

    // Makes this editor the clipboard of all editors, without undo.
    void BecomeClipboard();

    void Draw(DrawContext& context) override;
    void HandleEvent(Event& event) override;
    void SetState(std::uint16_t flags, bool enable) override;
    void ChangeBounds(const Rect& bounds) override;
    // cmValid: the text could be loaded; cmClose and cmQuit: the close question.
    bool Valid(std::uint16_t command) override;
    Point CursorScreenPoint() const override;

protected:
    // Turns a key into an editor command event, following the Ctrl-Q and Ctrl-K prefixes;
    // a prefix and an unknown key after it are eaten. The shift state stays in the event.
    virtual void ConvertEvent(Event& event);
    // Whether a converted command event came with a Shift key held.
    static bool ShiftHeld(const Event& event) { return event.keyDown.shiftState & kbShift; }
    // The colours of one line, laid in layers from the bottom up: the text colour, then
    // ColorText (its words), then ColorLine (the whole line); the selection lies on top.
    struct LineColors {
        std::vector<Attribute> text; // one for each byte of the line
        Attribute blank;             // the cells behind the line's end
        Attribute selected;          // the selected characters
    };
    virtual void ColorText(std::string_view /*text*/, std::vector<Attribute>& /*colors*/) const {}
    virtual void ColorLine(int /*line*/, LineColors& /*colors*/) const {}
    // Draws text line `line` on row y, its text in normal and its selection in selected
    // before ColorText and ColorLine change them.
    void DrawLine(DrawContext& context, int y, int line, Attribute normal, Attribute selected);
    void Changed(unsigned what) override;
    void TrackMouse(Event& event);

private:
    void UpdateViews();

    ScrollBar* hScrollBar_;
    ScrollBar* vScrollBar_;
    Indicator* indicator_;
    KeyPrefix prefix_ = KeyPrefix::None;
    bool loaded_ = true;
    // Kept from line to line, so that drawing a line allocates nothing.
    std::string lineText_;
    LineColors lineColors_;
};

} // namespace platform
