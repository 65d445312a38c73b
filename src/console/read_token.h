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

// A file name read by read_file_name.
struct file_name_answer {
  std::string name;     // the token, or what stood between the quotes
  bool quoted = false;  // written in double quotes: a file's name, whatever it says
  bool closed = true;   // false: the line or the input ended before the closing quote
};

// Reads one answer as read_token does; but with `quotes`, an answer whose
// first byte is a double quote runs to the next double quote on the same
// line, separators included, and what follows that quote stays unread. A
// line end (LF or CR) that comes first stays unread too. Returns nothing when
// the input ends before an answer begins.
std::optional<file_name_answer> read_file_name(std::istream& in, bool quotes);

}  // namespace veltrane
