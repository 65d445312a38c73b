#pragma once
#include "console/text_set.h"

// The command line's texts (cli_texts.def): its usage, refusals, warnings and
// help; each accessor returns its text in the language and encoding chosen at
// start-up.
namespace veltrane {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DECLARED(name)
#include "cli/cli_texts.def"

}  // namespace veltrane
