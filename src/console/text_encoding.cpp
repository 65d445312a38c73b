/*
 * Picks between code page 932 and UTF-8 for the program's texts. settle_text_encoding only raises
 * a flag; the next chosen_text_encoding asks the locale, stores the answer and lowers the flag, so
 * later calls reuse it.
 */
#include "console/text_encoding.h"

#include <cctype>
#include <string>

#include "console/locale_encoding.h"

namespace veltrane {

namespace {

// Chosen once, at start-up, by settle_text_encoding: the locale's, which is
// asked for when `from_locale` is first needed.
text_encoding chosen = text_encoding::cp932;
bool from_locale = false;

bool names_utf8(std::string codeset) {
  for (char& byte : codeset) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return codeset == "utf-8" || codeset == "utf8";
}

// "ja_JP.UTF-8@modifier" -> "UTF-8".
std::string codeset_in_name(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return std::string();
  // With no "@", npos less the dot's place still exceeds what is left, and substr stops at the end
  // of the name.
  return name.substr(dot + 1, name.find('@', dot) - dot - 1);
}

}  // namespace

text_encoding encoding_of_locale(const char* codeset, const char* name) {
  const std::string said = codeset != nullptr ? codeset : codeset_in_name(name != nullptr ? name : "");
  return names_utf8(said) ? text_encoding::utf8 : text_encoding::cp932;
}

text_encoding chosen_text_encoding() {
  if (from_locale) {
    chosen = locale_text_encoding();
    from_locale = false;
  }
  return chosen;
}

void settle_text_encoding() { from_locale = true; }

}  // namespace veltrane
