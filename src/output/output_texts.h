#pragma once
#include "console/text_set.h"

// Texts of the destination dialogue, the password writer and the clipboard
// (output_texts.cpp), in the chosen encoding. A word in braces is a place
// for a value (with_values).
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
VELTRANE_TEXT(cleared_copy_message)
VELTRANE_TEXT(uncleared_copy_message)
VELTRANE_TEXT(no_display_message)
VELTRANE_TEXT(no_wayland_tool_message)
VELTRANE_TEXT(no_x11_tool_message)
VELTRANE_TEXT(no_clipboard_tool_message)
VELTRANE_TEXT(tool_exit_message)
VELTRANE_TEXT(tool_signal_message)
VELTRANE_TEXT(not_taken_message)
VELTRANE_TEXT(busy_clipboard_message)
VELTRANE_TEXT(no_waiter_message)
VELTRANE_TEXT(not_ascii_copy_message)
VELTRANE_TEXT(too_large_copy_message)

}  // namespace veltrane
