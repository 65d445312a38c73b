// The passwords the writer must produce, from the step-by-step reference, for
// the end-to-end tests of large jobs (a Python reference would take minutes):
//   veltrane_reference LENGTH COUNT POOL_HEX [every-class] [at-least=D,U,L,O] < VALUES
// VALUES are the OS random values as the program reads them (unsigned 32-bit,
// little-endian), one per character; the passwords go to standard output,
// one per line. With "every-class", those that lack a class are left out;
// with "at-least=", those with fewer digits, upper-case, lower-case letters
// or other bytes than those counts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

void put_lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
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
