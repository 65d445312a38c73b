#pragma once
#include "console/text_set.h"

// Texts of the destination dialogue and the password writer
// (output_texts.cpp), in the chosen encoding.
namespace veltrane {

VELTRANE_TEXT(destination_heading)
VELTRANE_TEXT(screen_choice)
VELTRANE_TEXT(default_file_choice)
VELTRANE_TEXT(open_failure_message)
VELTRANE_TEXT(write_failure_message)
VELTRANE_TEXT(completion_message)
VELTRANE_TEXT(file_open_error_head)
VELTRANE_TEXT(file_write_error_head)
VELTRANE_TEXT(random_failure_message)

}  // namespace veltrane
