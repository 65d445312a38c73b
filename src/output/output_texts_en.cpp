#include "output/output_texts.h"

namespace veltrane {
namespace en {

const char destination_heading[] = "-- Name of the passwords file --";
const char screen_choice[] = "[0] Show them on the screen.";
const char default_file_choice[] = "[1] Default file name ";
const char open_failure_message[] = "Cannot open the file!";
const char write_failure_message[] = "Cannot write to the file!";
const char completion_message[] = "The passwords file is written.";
const char file_open_error_head[] = "veltrane: cannot open the file: ";
const char file_write_error_head[] = "veltrane: cannot write to the file: ";
const char random_failure_message[] = "veltrane: cannot read from the OS random source.";
const char file_replace_error_head[] = "veltrane: cannot replace the file: ";
const char file_create_error_head[] = "veltrane: cannot create a new file in the folder of ";
const char file_create_error_tail[] = " to write it";
const char names_taken_reason_head[] = "the ";
const char names_taken_reason_tail[] = " names tried for it were all taken";
const char kernel_file_reason[] = "a file of the kernel's own file system, such as /proc or /sys, not one on a disk";
const char stream_name_reason[] = "a name with a colon, which Windows takes for the name of a stream of a file";
const char left_behind_head[] = "veltrane: the new file ";
const char left_behind_tail[] = " is left behind: it cannot be removed";
const char symbolic_link_reason[] = "a symbolic link; neither followed nor replaced";
const char reparse_point_reason[] = "a symbolic link or reparse point; neither followed nor replaced";
const char directory_reason[] = "a directory";
const char fifo_reason[] = "a named pipe (FIFO)";
const char socket_reason[] = "a socket";
const char device_reason[] = "a device";
const char device_name_reason[] = "a Windows device name";
const char kept_file_reason_head[] = "the same file as the word list ";
const char kept_file_reason_tail[] = "";

}  // namespace en
}  // namespace veltrane
