// What all editors share: the options word, the last search, the message callback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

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

// What the editor asks its message callback; the info each carries is noted.
enum : std::uint16_t {
    edOutOfMemory = 0,    // none
    edReadError = 1,      // std::string*: the file name
    edWriteError = 2,     // std::string*: the file name
    edCreateError = 3,    // std::string*: the file name
    edSaveModify = 4,     // std::string*: the file name
    edSaveUntitled = 5,   // none
    edSaveAs = 6,         // std::string*: the file-name variable, set by the callback
    edFind = 7,           // FindData*
    edSearchFailed = 8,   // none
    edReplace = 9,        // ReplaceData*
    edReplacePrompt = 10, // Point*: the cursor on the screen
    edFileChanged = 11,   // std::string*: the file name; changed on disk since it was read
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

using EditorMessageFn = std::function<std::uint16_t(std::uint16_t code, void* info)>;

inline std::uint16_t EditorFlags = efPromptOnReplace | efBackupFiles;
inline std::string FindText;
inline std::string ReplaceText;
// Whether search again repeats a replace rather than a find.
inline bool SearchReplaces = false;
inline EditorMessageFn EditorMessageHandler;
inline EditorCore* Clipboard = nullptr;

// Asks the installed callback; without one every question is cancelled.
std::uint16_t AskEditor(std::uint16_t code, void* info = nullptr);

} // namespace platform
