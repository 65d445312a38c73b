/*
 * Expands words_texts.def into definitions, inside the namespace that VELTRANE_TEXT_SET names.
 */
#include "words/words_texts.h"

namespace veltrane {
namespace VELTRANE_TEXT_SET {

#define VELTRANE_TEXT(name, japanese, english) VELTRANE_TEXT_DEFINED(name, japanese, english)
#include "words/words_texts.def"

}  // namespace VELTRANE_TEXT_SET
}  // namespace veltrane
