#include "editor_shared.h"

#include "editor_commands.h"

#include <type_traits>

namespace platform {

namespace {

// The codes are the system's numbers: the order of the variant must keep them.
template <typename Question, std::uint16_t Code>
constexpr bool HasCode = std::is_same_v<std::variant_alternative_t<Code, EditorQuestion>, Question>;

static_assert(std::variant_size_v<EditorQuestion> == edFileChanged + 1);
static_assert(HasCode<ed::OutOfMemory, edOutOfMemory> && HasCode<ed::ReadError, edReadError> &&
              HasCode<ed::WriteError, edWriteError> && HasCode<ed::CreateError, edCreateError> &&
              HasCode<ed::SaveModify, edSaveModify> && HasCode<ed::SaveUntitled, edSaveUntitled> &&
              HasCode<ed::SaveAs, edSaveAs> && HasCode<ed::Find, edFind> &&
              HasCode<ed::SearchFailed, edSearchFailed> && HasCode<ed::Replace, edReplace> &&
              HasCode<ed::ReplacePrompt, edReplacePrompt> &&
              HasCode<ed::FileChanged, edFileChanged>);

} // namespace

std::uint16_t AskEditor(const EditorQuestion& question) {
    return EditorMessageHandler ? EditorMessageHandler(question) : std::uint16_t{cmCancel};
}

} // namespace platform
