#include "console/text_places.h"

namespace veltrane {

std::string with_values(const char* text, std::initializer_list<std::pair<const char*, std::string>> values) {
  const std::string written = text;
  std::string filled;
  std::size_t at = 0;
  while (at < written.size()) {
    const std::size_t open = written.find('{', at);
    const std::size_t close = open == std::string::npos ? std::string::npos : written.find('}', open);
    if (close == std::string::npos) break;
    const std::string name = written.substr(open + 1, close - open - 1);
    const auto* value = values.begin();
    while (value != values.end() && name != value->first) ++value;
    filled.append(written, at, open - at);
    if (value == values.end()) {
      filled += '{';
      at = open + 1;
    } else {
      filled += value->second;
      at = close + 1;
    }
  }
  filled.append(written, at, std::string::npos);
  return filled;
}

}  // namespace veltrane
