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
VELTRANE_TEXT(file_replace_error_head)
VELTRANE_TEXT(file_create_error_head)
VELTRANE_TEXT(file_create_error_tail)
VELTRANE_TEXT(names_taken_reason_head)
VELTRANE_TEXT(names_taken_reason_tail)
VELTRANE_TEXT(kernel_file_reason)
VELTRANE_TEXT(stream_name_reason)
VELTRANE_TEXT(left_behind_head)
VELTRANE_TEXT(left_behind_tail)
VELTRANE_TEXT(symbolic_link_reason)
VELTRANE_TEXT(reparse_point_reason)
VELTRANE_TEXT(directory_reason)
VELTRANE_TEXT(fifo_reason)
VELTRANE_TEXT(socket_reason)
VELTRANE_TEXT(device_reason)
VELTRANE_TEXT(device_name_reason)
VELTRANE_TEXT(kept_file_reason_head)
VELTRANE_TEXT(kept_file_reason_tail)
VELTRANE_TEXT(random_failure_message)

}  // namespace veltrane
