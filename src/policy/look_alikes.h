#pragma once

#include <string>

namespace veltrane {

// The characters easily taken for one another on paper or over the phone.
inline constexpr char look_alikes[] = "0Oo1Il|";

// `text` without any byte of `removed`, the other bytes in their order.
std::string without_bytes(std::string text, const std::string& removed);

// `text` without any of the look-alikes, the other bytes in their order.
std::string without_look_alikes(std::string text);

}  // namespace veltrane
