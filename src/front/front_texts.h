#pragma once

#include "front/prompt_kind.h"

// The console front end's texts. They are kept in one translation unit that
// the build compiles with the console's execution character set, so the
// program writes them as that encoding's bytes.
namespace veltrane {

extern const char version_identifier[];
extern const char banner_head[];
extern const char banner_tail[];

const char* prompt_head(prompt_kind kind);
const char* prompt_tail(prompt_kind kind);
const char* limit_head(prompt_kind kind);
const char* limit_tail(prompt_kind kind);
extern const char digits_message[];

extern const char length_echo_head[];
extern const char count_echo_head[];
extern const char echo_tail[];

extern const char argument_error_head[];
extern const char length_argument_name[];
extern const char count_argument_name[];
extern const char usage_text[];
extern const char end_of_input_message[];
extern const char output_failure_message[];

// What `--help` and `--version` write; the help ends without a line end.
extern const char help_text[];
extern const char licence_line[];

}  // namespace veltrane
