#pragma once

#include <cstddef>
#include <string>

namespace veltrane {

// The columns a line of the program's messages takes at most.
constexpr std::size_t line_width = 80;

// `text`, a text of the program's in the chosen encoding, with each of its
// lines wider than `width` columns (text_columns) broken into lines that are
// not: at a space, which the break takes the place of, or between two
// full-width characters where a Japanese line may break (not before 、 。 )
// 」 and the like, nor after ( 「); never inside double quotes, which hold an
// argument or a file name, nor inside any other word, an option or a number.
// A word wider than a line stands alone on one. A line no wider than `width`
// stays as it is.
std::string wrapped(const std::string& text, std::size_t width = line_width);

// A message of the program's for standard error: the program's name, then
// `sentence`, wrapped. Every message the program writes there goes through
// here, the one place its name is put before them.
std::string program_message(const std::string& sentence);

// A message that stands as a line of the dialogue, on standard output:
// `sentence`, in English with its first letter a capital, wrapped.
std::string dialogue_line(const std::string& sentence);

}  // namespace veltrane
