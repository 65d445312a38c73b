#pragma once

#include <functional>
#include <string>

namespace veltrane_test {

// Runs `action` with std::cin reading `input` and returns what it wrote to
// std::cout. What is left of `input` afterwards is stored in `*rest` when
// given.
std::string with_console(const std::string& input, const std::function<void()>& action, std::string* rest = nullptr);

// Chooses the encoding of the texts for `locale` (LC_ALL), as start-up does.
void choose_encoding_of(const char* locale);

}  // namespace veltrane_test
