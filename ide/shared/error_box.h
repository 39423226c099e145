// The error boxes of assembling and running programs: lines centred one under the other.
#pragma once

#include <initializer_list>
#include <string_view>

namespace ide {

// The standard error box with an OK button, each line centred.
void ShowCentredError(std::initializer_list<std::string_view> lines);

// An input/output failure on a file (named as the file system knows it), as the editor
// reports its own.
void ShowReadError(std::string_view fileName);
void ShowCreateError(std::string_view fileName);
void ShowWriteError(std::string_view fileName);
// A run refused because its output file would be its source.
void ShowOutputIsSourceError(std::string_view fileName);

} // namespace ide
