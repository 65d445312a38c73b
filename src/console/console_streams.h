#pragma once
#include <cstddef>
#include <ostream>
#include <string>

namespace veltrane {

// The start-up choices of the console, made once before anything is read or
// written: the encoding of the program's own texts and, on Windows, the
// wide-character interface for the standard streams that are consoles.
void settle_console();

// Writes bytes that are data, not texts of the program (the passwords), to
// `sink`: as they are, except on a Windows console, which shows each byte as
// a character of its own. False, and `sink` failed, when the write fails.
bool write_data(std::ostream& sink, const char* bytes, std::size_t size);

// Where a file's name comes from: an answer to a question, or a command-line
// argument.
enum class name_source { answer, argument };

}  // namespace veltrane
