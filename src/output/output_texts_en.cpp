/*
 * Holds the English wording under the same names as the Japanese set, in a namespace of its own
 * that keeps the two apart. Wording may differ freely between the languages, but the placeholders
 * in braces and the spaces that end the heads take part in building the final message, so they
 * have to match what the callers join and fill in.
 */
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
// The order of definitions is free, since texts are found by name: the Japanese set has this one
// after the reasons.
const char random_failure_message[] = "veltrane: cannot read from the OS random source.";
const char file_replace_error_head[] = "veltrane: cannot replace the file: ";
// The reasons start in lower case and have no full stop because each ends a line that a head and
// the file's name have begun.
const char symbolic_link_reason[] = "a symbolic link; neither followed nor replaced";
const char reparse_point_reason[] = "a symbolic link or reparse point; neither followed nor replaced";
const char directory_reason[] = "a directory";
const char fifo_reason[] = "a named pipe (FIFO)";
const char socket_reason[] = "a socket";
const char device_reason[] = "a device";
const char device_name_reason[] = "a Windows device name";
const char kept_file_reason_head[] = "the same file as the word list ";
const char kept_file_reason_tail[] = "";
const char cleared_copy_message[] = "Copied to the clipboard; it is cleared in {seconds} s.";
// Fits a clear_after of 0, where no number of seconds could be given.
const char uncleared_copy_message[] = "Copied to the clipboard; it is not cleared.";
const char no_display_message[] = "veltrane: --copy needs a display; WAYLAND_DISPLAY and DISPLAY are not set.";
const char no_wayland_tool_message[] = "veltrane: wl-copy and wl-paste are not on PATH: install wl-clipboard.";
const char no_x11_tool_message[] = "veltrane: neither xclip nor xsel is on PATH: install one of them.";
const char no_clipboard_tool_message[] = "veltrane: no clipboard tool on PATH: install wl-clipboard, xclip or xsel.";
// Takes two values: xclip ending with status 1 gives "veltrane: xclip failed with exit status 1;
// nothing was copied."
const char tool_exit_message[] = "veltrane: {tool} failed with exit status {status}; nothing was copied.";
const char tool_signal_message[] = "veltrane: {tool} was ended by signal {signal}; nothing was copied.";
const char not_taken_message[] = "veltrane: {tool} ended, but the clipboard does not hold the text.";
const char busy_clipboard_message[] = "veltrane: another program holds the clipboard; nothing was copied.";
const char no_waiter_message[] = "veltrane: the clipboard's clearing cannot be started; nothing is left there.";
const char not_ascii_copy_message[] = "veltrane: --copy copies text, and the pool holds bytes outside ASCII.";
// Says "may" because the size is judged beforehand from an upper bound, so a job that would just
// have fitted can be refused too. The 1 MiB is plain text here and has to be kept in step with
// clipboard_limit by hand.
const char too_large_copy_message[] = "veltrane: --copy copies at most 1 MiB, and this job may come to more.";

}  // namespace en
}  // namespace veltrane
