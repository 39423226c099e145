#include "editor_shared.h"

#include "editor_commands.h"

namespace platform {

std::uint16_t AskEditor(std::uint16_t code, void* info) {
    return EditorMessageHandler ? EditorMessageHandler(code, info) : std::uint16_t{cmCancel};
}

} // namespace platform
