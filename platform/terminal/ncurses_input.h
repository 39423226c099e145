// Keys, mouse and size changes of the terminal as framework events.
#pragma once

#include "ncurses_screen.h"
#include "platform/core/backend.h"

#include <functional>
#include <memory>

namespace platform {

class NcursesInput : public InputSource {
public:
    // The screen has set the terminal up; the keys are learnt from its description.
    explicit NcursesInput(const NcursesScreen& screen);
    ~NcursesInput() override;
    NcursesInput(const NcursesInput&) = delete;
    NcursesInput& operator=(const NcursesInput&) = delete;

    // Catches the signals that end the program (SIGHUP, SIGTERM, SIGQUIT, SIGINT, and the
    // terminal going away as SIGHUP); the handler runs at the next poll, outside the signal
    // handler, and ends the program.
    void OnEndingSignal(std::function<void(int signal)> handler);

    // Waits for input (negative: without a limit), asleep until the terminal sends some,
    // its size changes or an ending signal comes.
    bool Poll(Event& event, int timeoutMs) override;

private:
    struct Decoder;
    void TakeEndingSignal();

    std::unique_ptr<Decoder> decoder_;
    std::function<void(int signal)> endingHandler_;
};

} // namespace platform
