/*
 * Runs console code inside a test by lending std::cin and std::cout string buffers, and gives the
 * real ones back on return and on a throw alike, since the string streams die with the call.
 */
#include "console_capture.h"

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>

#include "console/text_encoding.h"

namespace veltrane_test {

std::string with_console(const std::string& input, const std::function<void()>& action, std::string* rest) {
  std::istringstream in(input);
  std::ostringstream out;
  std::streambuf* saved_in = std::cin.rdbuf(in.rdbuf());
  std::streambuf* saved_out = std::cout.rdbuf(out.rdbuf());
  const std::ios::iostate saved_state = std::cin.rdstate();
  try {
    action();
  } catch (...) {
    std::cin.rdbuf(saved_in);
    std::cout.rdbuf(saved_out);
    std::cin.clear(saved_state);
    throw;
  }
  std::cin.rdbuf(saved_in);
  std::cout.rdbuf(saved_out);
  std::cin.clear(saved_state);
  // The action read straight from this buffer, so what remains starts where it stopped, white
  // space included.
  if (rest != nullptr) rest->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return out.str();
}

// LC_ALL stays changed for the rest of the process.
void choose_encoding_of(const char* locale) {
  setenv("LC_ALL", locale, 1);
  veltrane::settle_text_encoding();
  veltrane::chosen_text_encoding();
}

}  // namespace veltrane_test
