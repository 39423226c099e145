// What all editors share: the options word, the last search, the message callback.
#pragma once

#include "platform/core/geometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace platform {

class EditorCore;

// Bits of the options word.
enum : std::uint16_t {
    efCaseSensitive = 0x0001,
    efWholeWordsOnly = 0x0002,
    efPromptOnReplace = 0x0004,
    efReplaceAll = 0x0008,
    efBackupFiles = 0x0100,
};

// The codes of the editor's questions to its message callback.
enum : std::uint16_t {
    edOutOfMemory = 0,
    edReadError = 1,
    edWriteError = 2,
    edCreateError = 3,
    edSaveModify = 4,
    edSaveUntitled = 5,
    edSaveAs = 6,
    edFind = 7,
    edSearchFailed = 8,
    edReplace = 9,
    edReplacePrompt = 10,
    edFileChanged = 11, // the file changed on disk since it was read
};

constexpr std::size_t MaxFindLength = 80;

struct FindData {
    std::string find;
    std::uint16_t options = 0;
};

struct ReplaceData {
    std::string find;
    std::string replace;
    std::uint16_t options = 0;
};

// The questions, each with what it carries.
namespace ed {
struct OutOfMemory {};
struct ReadError {
    const std::string& fileName;
};
struct WriteError {
    const std::string& fileName;
};
struct CreateError {
    const std::string& fileName;
};
struct SaveModify {
    const std::string& fileName;
};
struct SaveUntitled {};
struct SaveAs {
    std::string& fileName; // set by the callback
};
struct Find {
    FindData& data;
};
struct SearchFailed {};
struct Replace {
    ReplaceData& data;
};
struct ReplacePrompt {
    Point cursor; // on the screen
};
struct FileChanged {
    const std::string& fileName;
};
} // namespace ed

// A question in the order of the codes: its index is its code.
using EditorQuestion =
    std::variant<ed::OutOfMemory, ed::ReadError, ed::WriteError, ed::CreateError, ed::SaveModify,
                 ed::SaveUntitled, ed::SaveAs, ed::Find, ed::SearchFailed, ed::Replace,
                 ed::ReplacePrompt, ed::FileChanged>;

inline std::uint16_t CodeOf(const EditorQuestion& question) {
    return static_cast<std::uint16_t>(question.index());
}

using EditorMessageFn = std::function<std::uint16_t(const EditorQuestion& question)>;

inline std::uint16_t EditorFlags = efPromptOnReplace | efBackupFiles;
inline std::string FindText;
inline std::string ReplaceText;
// Whether search again repeats a replace rather than a find.
inline bool SearchReplaces = false;
inline EditorMessageFn EditorMessageHandler;
inline EditorCore* Clipboard = nullptr;

// Asks the installed callback; without one every question is cancelled.
std::uint16_t AskEditor(const EditorQuestion& question);

} // namespace platform
