/*
 * Builds a class set by joining one bit per byte, so empty text gives the empty set, and counts
 * its members.
 */
#include "policy/char_classes.h"

namespace veltrane {

class_set classes_in(const std::string& text) {
  class_set classes = 0;
  for (char byte : text) classes |= set_of(class_of(byte));
  return classes;
}

int class_count(class_set classes) {
  int count = 0;
  for (char_class one_class : char_classes) count += holds(classes, one_class) ? 1 : 0;
  return count;
}

}  // namespace veltrane
