#include "console/text_places.h"

#include <cstring>

namespace veltrane {

std::string with_values(const char* text, std::initializer_list<text_place> values) {
  std::string filled;
  for (const char* at = text; *at != '\0';) {
    const text_place* found = nullptr;
    if (*at == '{') {
      for (const text_place& value : values) {
        const std::size_t size = std::strlen(value.first);
        if (std::strncmp(at + 1, value.first, size) == 0 && at[1 + size] == '}') {
          found = &value;
          break;
        }
      }
    }
    if (found == nullptr) {
      filled += *at++;
      continue;
    }
    filled += found->second;
    at += std::strlen(found->first) + 2;
  }
  return filled;
}

}  // namespace veltrane
