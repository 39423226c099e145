// Replacing a file so that its name always stands for a complete version of it.
#pragma once

#include <string>
#include <string_view>

namespace ide::config {

// Writes content to temp and flushes it to disk; only then keeps the old target as backup
// (unless backup is empty) and renames temp to target. Fails, with temp removed and target
// untouched, when target may not be written, or temp cannot be created, written, synced
// or renamed, or the backup cannot be made.
bool ReplaceFileSafely(const std::string& target, const std::string& temp,
                       const std::string& backup, std::string_view content);

} // namespace ide::config
