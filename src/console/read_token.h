#pragma once

#include <istream>
#include <optional>
#include <string>

namespace veltrane {

// Separators between answers: the bytes 0x09 to 0x0D and 0x20, nothing else.
// Bytes from 0x80 up never separate, so a full-width space stays inside a token.
bool is_separator(char byte);

// Reads one answer from `in`: skips leading separators, then takes every byte
// up to the next separator (left unread) or the end of input. Pending output
// of the stream tied to `in` is flushed first. Returns nothing when the input
// ends, or is already failed, before a token begins.
std::optional<std::string> read_token(std::istream& in);

}  // namespace veltrane
