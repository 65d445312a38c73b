#include "policy/look_alikes.h"

#include <algorithm>
#include <cstring>

namespace veltrane {

std::string without_look_alikes(std::string text) {
  const auto is_look_alike = [](char byte) { return byte != '\0' && std::strchr(look_alikes, byte) != nullptr; };
  text.erase(std::remove_if(text.begin(), text.end(), is_look_alike), text.end());
  return text;
}

}  // namespace veltrane
