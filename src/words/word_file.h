#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace veltrane {

// The bounds of a word list: its bytes, and its distinct words.
inline constexpr std::size_t word_list_size_max = std::size_t(16) << 20;
inline constexpr std::size_t word_list_words_max = 1000000;

// Reads a word list of one word a line, in UTF-8, from `text`, in pieces (a
// pipe is read as a file is, and no more than the bound is ever held): a
// UTF-8 byte order mark at its start is dropped, a line may end in CR LF,
// white space around a word is dropped, blank lines are skipped, each word
// is taken in Normalization Form C, and a word that comes again (in either
// spelling) keeps its first place. Throws usage_error, with the user's
// message naming `file_name` (and the line), for a list that starts with a
// UTF-16 byte order mark, a line that is not valid UTF-8, a word with a
// character that does not show what it is (is_unprintable: white space, a
// control, a format character such as a byte order mark, private use, an
// unassigned code point), naming it, a list beyond its bounds, a read that
// fails (with the system's reason), or fewer than two distinct words.
std::vector<std::string> read_word_list(std::istream& text, const std::string& file_name);

// The same for the file `file_name`; a file that does not open (missing, no
// permission) or cannot be read (a directory) is refused in the same way,
// with the system's reason.
std::vector<std::string> read_word_file(const std::string& file_name);

}  // namespace veltrane
