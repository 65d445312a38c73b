/*
 * Folds text into a set of class bits and counts them to judge a length.
 */
#include "policy/char_classes.h"

namespace veltrane {

class_set classes_in(const std::string& text) {
  class_set classes = 0;
  for (char byte : text) classes |= class_of(byte);
  return classes;
}

int class_count(class_set classes) {
  int count = 0;
  // Each step clears the lowest set bit: 11, 10, 8, 0 counts three.
  for (; classes != 0; classes &= static_cast<class_set>(classes - 1)) ++count;
  return count;
}

bool can_hold_every_class(const std::string& pool, std::int32_t length) {
  return length >= class_count(classes_in(pool));
}

}  // namespace veltrane
