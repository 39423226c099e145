// Keys, mouse and size changes of the terminal as framework events.
#pragma once

#include "ncurses_screen.h"
#include "platform/core/backend.h"

#include <memory>

namespace platform {

class NcursesInput : public InputSource {
public:
    // The screen has set the terminal up; the keys are learnt from its description.
    explicit NcursesInput(const NcursesScreen& screen);
    ~NcursesInput() override;
    NcursesInput(const NcursesInput&) = delete;
    NcursesInput& operator=(const NcursesInput&) = delete;

    bool Poll(Event& event, int timeoutMs) override;

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

} // namespace platform
