// The edits of an editor, kept step by step so that each can be taken back.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// At pos, removed was taken out and inserted put in its place.
struct UndoEdit {
    std::size_t pos = 0;
    std::string removed;
    std::string inserted;
};

// One command's edits, with the cursor and selection anchor from before it.
struct UndoStep {
    std::vector<UndoEdit> edits;
    std::size_t cursor = 0;
    std::size_t anchor = 0;
    bool typing = false; // a run of typed characters, which later ones join
};

class UndoHistory {
public:
    bool IsEmpty() const { return steps_.empty(); }
    void Clear() { steps_.clear(); }

    // Opens a step unless typing continues the last one.
    void BeginStep(std::size_t cursor, std::size_t anchor, bool typing);
    void Record(std::size_t pos, std::string removed, std::string inserted);
    // Drops the step just begun when it recorded nothing.
    void EndStep();
    // The last step, taken off the history; the caller reverses its edits.
    UndoStep TakeLast();

private:
    std::vector<UndoStep> steps_;
    bool open_ = false;
};

} // namespace platform
