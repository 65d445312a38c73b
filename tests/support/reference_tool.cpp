// The passwords the writer must produce, from the step-by-step reference, for
// the end-to-end tests of large jobs (a Python reference would take minutes):
//   veltrane_reference LENGTH COUNT POOL_HEX [every-class] [at-least=D,U,L,O] < VALUES
// VALUES are the OS random values as the program reads them (unsigned 32-bit,
// little-endian), one per character; the passwords go to standard output,
// one per line. With "every-class", those that lack a class are left out;
// with "at-least=", those with fewer digits, upper-case, lower-case letters
// or other bytes than those counts.
//   veltrane_reference drawn LENGTH COUNT CHARACTERS_HEX WORDS_FILE < VALUES
// gives passphrases whose separators are drawn from CHARACTERS, one value per
// word and per separator.
//   veltrane_reference words LENGTH COUNT SEPARATOR_HEX WORDS_FILE < VALUES
// gives the passphrases from the words of WORDS_FILE (one a line, taken as
// they are, in order), one value per word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "reference_passphrases.h"
#include "reference_passwords.h"

namespace {

std::string from_hex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
  }
  return bytes;
}

std::vector<std::uint32_t> values_from(std::istream& in) {
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::uint32_t> values(bytes.size() / 4);
  for (std::size_t at = 0; at < values.size(); ++at) {
    for (int byte = 3; byte >= 0; --byte) {
      values[at] = values[at] << 8 | static_cast<unsigned char>(bytes[4 * at + static_cast<std::size_t>(byte)]);
    }
  }
  return values;
}

std::vector<std::string> lines_of(const char* file_name) {
  std::ifstream file(file_name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

void put_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "words") {
    put_lines(veltrane_test::reference_passphrases(lines_of(argv[5]), from_hex(argv[4]), std::atoi(argv[2]),
                                                   std::atoi(argv[3]), values_from(std::cin)));
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (argc == 6 && std::string(argv[1]) == "drawn") {
    put_lines(veltrane_test::reference_passphrases_drawn(lines_of(argv[5]), from_hex(argv[4]), std::atoi(argv[2]),
                                                         std::atoi(argv[3]), values_from(std::cin)));
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  bool every_class = false;
  std::vector<int> at_least;
  for (int k = 4; k < argc; ++k) {
    const std::string option = argv[k];
    if (option == "every-class") {
      every_class = true;
    } else if (option.compare(0, 9, "at-least=") == 0) {
      std::istringstream counts(option.substr(9));
      for (std::string n; std::getline(counts, n, ',');) at_least.push_back(std::atoi(n.c_str()));
    }
  }
  if (argc < 4 || (!at_least.empty() && at_least.size() != 4)) {
    std::cerr << "usage: veltrane_reference LENGTH COUNT POOL_HEX [every-class] [at-least=D,U,L,O] < VALUES\n";
    return 2;
  }
  const std::int32_t length = std::atoi(argv[1]);
  const std::int32_t count = std::atoi(argv[2]);
  const std::string pool = from_hex(argv[3]);
  const std::vector<std::uint32_t> values = values_from(std::cin);
  const std::vector<std::string> passwords =
      !at_least.empty() ? veltrane_test::reference_counted_passwords(pool, length, count, values, at_least, every_class)
      : every_class     ? veltrane_test::reference_every_class_passwords(pool, length, count, values)
                        : veltrane_test::reference_passwords(pool, length, count, values);
  put_lines(passwords);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
