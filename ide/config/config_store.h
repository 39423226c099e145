// ConfigStore: a small file of keyed lines "[key]value" in the current directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ide::config {

// Makes the store usable for base + ".CFG", creating the file empty when it is missing.
// False (store unusable) when the base name is longer than 40 characters or the file can
// neither be opened nor created.
bool OpenConfig(std::string_view baseName);

// On a found key, value becomes its value cut to maxLength. The value (found or given) is
// the text that NextConfigNumber takes numbers from. False when the key is missing or the
// store is unusable.
bool ReadConfigKey(std::string_view key, std::string& value, std::size_t maxLength);

// Reads the key; when it is missing, value stays the default and is added to the file.
void DefineConfigKey(std::string_view key, std::string& value, std::size_t maxLength);

// Replaces every line of the key, or adds one at the end. A write that cannot be done
// completely changes nothing and is dropped: false then, and while the store is unusable.
bool WriteConfigKey(std::string_view key, std::string_view value);

// The store's file: the base name given to OpenConfig with ".CFG".
std::string ConfigFileName();

// The next number of the value last read or defined; fallback when there is none.
std::int16_t NextConfigNumber(std::int16_t fallback);

} // namespace ide::config
