// A view for tests: records the events it sees in a shared log (focus broadcasts aside) and
// handles what it is told to.
#pragma once

#include "platform/core/commands.h"
#include "platform/core/view.h"

#include <string>
#include <vector>

namespace platform_test {

using Log = std::vector<std::string>;

class ProbeView : public platform::View {
public:
    ProbeView(const platform::Rect& bounds, std::string probeName, Log* log,
              std::uint8_t fill = '.')
        : View(bounds), name(std::move(probeName)), log_(log), fill_(fill) {}

    std::string name;
    std::uint16_t handles = 0; // event kinds it clears
    bool validAnswer = true;

    void Draw(platform::DrawContext& context) override { context.Fill(Extent(), fill_, 0x1F); }
    void HandleEvent(platform::Event& event) override {
        View::HandleEvent(event);
        if (event.what == platform::evNothing) return;
        bool focusNews = event.what == platform::evBroadcast &&
                         (event.message.command == platform::cmReceivedFocus ||
                          event.message.command == platform::cmReleasedFocus);
        if (log_ && !focusNews) log_->push_back(name);
        if (event.what & handles) ClearEvent(event);
    }
    bool Valid(std::uint16_t command) override {
        if (log_) log_->push_back(name + " valid " + std::to_string(command));
        return validAnswer;
    }

private:
    Log* log_;
    std::uint8_t fill_;
};

} // namespace platform_test
