/*
 * Filters bytes from a string taken by value and returns it.
 */
#include "policy/look_alikes.h"

#include <algorithm>
#include <utility>

namespace veltrane {

std::string without_bytes(std::string text, const std::string& removed) {
  const auto is_removed = [&removed](char byte) { return removed.find(byte) != std::string::npos; };
  // remove_if only moves the kept bytes forward; erase cuts off the leftover tail.
  text.erase(std::remove_if(text.begin(), text.end(), is_removed), text.end());
  return text;
}

std::string without_look_alikes(std::string text) { return without_bytes(std::move(text), look_alikes); }

}  // namespace veltrane
