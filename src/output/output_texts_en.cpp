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

}  // namespace en
}  // namespace veltrane
