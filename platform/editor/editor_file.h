// Reading and writing an editor's file byte for byte, with the backup rule.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class ReadResult { Ok, Missing, TooLarge, Failed };
enum class WriteResult { Ok, CreateFailed, WriteFailed };

// Missing when the name does not exist.
ReadResult ReadEditorFile(const std::string& name, std::string& text);

// The name's directory and base name with the extension ".BAK".
std::string BackupName(const std::string& name);

// With backup, an existing regular file first becomes its BackupName, the old
// backup deleted; a file that may not be written is left alone.
WriteResult WriteEditorFile(const std::string& name, std::string_view text, bool backup);

} // namespace platform
