#pragma once

#include <istream>
#include <string>
#include <vector>

namespace veltrane {

// Reads a word list of one word a line from `text`: a line may end in CR LF,
// white space around a word is dropped, blank lines are skipped, and a word
// that comes again keeps its first place. Bytes that are no valid UTF-8 are
// taken as they are. Throws std::invalid_argument, with the user's message
// naming `file_name` (and the line), for a word with white space or a control
// character inside, a read that fails, or fewer than two distinct words.
std::vector<std::string> read_word_list(std::istream& text, const std::string& file_name);

// The same for the file `file_name`; a file that does not open (missing, a
// directory, no permission) is refused in the same way.
std::vector<std::string> read_word_file(const std::string& file_name);

}  // namespace veltrane
