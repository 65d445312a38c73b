#include "console/split_command_line.h"

#include <cstddef>

namespace veltrane {

namespace {

bool is_blank(char byte) { return byte == ' ' || byte == '\t'; }

// The program's name, from `at`: quotes open and close, nothing is escaped.
std::string program_name(const std::string& line, std::size_t& at) {
  std::string name;
  bool quoted = false;
  for (; at < line.size() && (quoted || !is_blank(line[at])); ++at) {
    if (line[at] == '"') {
      quoted = !quoted;
    } else {
      name += line[at];
    }
  }
  return name;
}

// The argument that begins at `at`.
std::string argument(const std::string& line, std::size_t& at) {
  std::string text;
  bool quoted = false;
  while (at < line.size() && (quoted || !is_blank(line[at]))) {
    std::size_t backslashes = 0;
    for (; at < line.size() && line[at] == '\\'; ++at) ++backslashes;
    if (at < line.size() && line[at] == '"') {
      text.append(backslashes / 2, '\\');
      if (backslashes % 2 == 1) {
        text += '"';
      } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
        text += '"';
        ++at;
      } else {
        quoted = !quoted;
      }
      ++at;
    } else {
      // Backslashes stay as they are; the byte after them is taken on the
      // next round, unless it is a blank that ends the argument.
      text.append(backslashes, '\\');
      if (backslashes == 0) text += line[at++];
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> split_command_line(const std::string& line) {
  std::vector<std::string> arguments;
  std::size_t at = 0;
  arguments.push_back(program_name(line, at));
  for (;;) {
    while (at < line.size() && is_blank(line[at])) ++at;
    if (at == line.size()) break;
    arguments.push_back(argument(line, at));
  }
  return arguments;
}

}  // namespace veltrane
