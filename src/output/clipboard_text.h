#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

#include "os/secret_memory.h"

namespace veltrane {

// What a pass copies into the clipboard: its lines joined by line feeds,
// with no line end after the last, so that one password is exactly its
// characters.

// A stream buffer that gathers what is written into `text`, a wiped string,
// up to `limit` bytes: a write that would go past them fails.
class clipboard_text_buffer : public std::streambuf {
 public:
  clipboard_text_buffer(wiped_string& text, std::uint64_t limit) : text_(text), limit_(limit) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize size) override;

 private:
  wiped_string& text_;
  std::uint64_t limit_;
};

// The bytes of `count` lines of `length` bytes, joined as above (the most a
// 64-bit count holds for more, as below).
std::uint64_t copied_password_bytes(std::int32_t length, std::int32_t count);

// The most bytes `count` passphrases of `length` words from `words` can
// take, joined as above: as if every word were the longest, and every
// separator `separator` or the longest character of `separator_characters`
// (UTF-8) when they are given.
std::uint64_t copied_passphrase_bytes_at_most(const std::vector<std::string>& words, const std::string& separator,
                                              const std::string& separator_characters, std::int32_t length,
                                              std::int32_t count);

// Whether `pool` holds ASCII bytes alone: a byte above them would reach the
// clipboard as no text, or as another one.
bool is_ascii(const std::string& pool);

}  // namespace veltrane
