#pragma once
#include "console/text_set.h"
#include "front/prompt_kind.h"

// The texts of the passes and the dialogue (front_texts.cpp); each accessor returns its
// text in the encoding chosen at start-up.
namespace veltrane {

VELTRANE_TEXT(version_identifier)
VELTRANE_TEXT(banner_head)
VELTRANE_TEXT(banner_tail)
VELTRANE_TEXT_BY(prompt_head, prompt_kind)
VELTRANE_TEXT_BY(prompt_tail, prompt_kind)
VELTRANE_TEXT_BY(limit_head, prompt_kind)
VELTRANE_TEXT_BY(limit_tail, prompt_kind)
VELTRANE_TEXT(digits_message)
VELTRANE_TEXT(length_echo_head)
VELTRANE_TEXT(count_echo_head)
VELTRANE_TEXT(echo_tail)
VELTRANE_TEXT(length_argument_name)
VELTRANE_TEXT(count_argument_name)
VELTRANE_TEXT(text_after_digits_head)
VELTRANE_TEXT(text_after_digits_value)
VELTRANE_TEXT(text_after_digits_ignored)
VELTRANE_TEXT(text_after_digits_tail)
VELTRANE_TEXT(empty_pool_message)
VELTRANE_TEXT(strength_head)
VELTRANE_TEXT(strength_tail)
VELTRANE_TEXT(shortfall_head)
VELTRANE_TEXT(shortfall_middle)
VELTRANE_TEXT(shortfall_other)
VELTRANE_TEXT(shortfall_tail)
VELTRANE_TEXT(missing_class_head)
VELTRANE_TEXT_BY(class_name, int)
VELTRANE_TEXT(missing_class_tail)
VELTRANE_TEXT(rules_shortfall_head)
VELTRANE_TEXT(rules_shortfall_middle)
VELTRANE_TEXT(rules_shortfall_separator)
VELTRANE_TEXT(rules_shortfall_tail)
VELTRANE_TEXT(seldom_met_head)
VELTRANE_TEXT(seldom_met_tail)
VELTRANE_TEXT(end_of_input_message)
VELTRANE_TEXT(output_failure_message)
VELTRANE_TEXT(out_of_memory_message)

}  // namespace veltrane
