/*
 * Collects a job's bytes in memory, hands them to the platform's write_private in large pieces,
 * then puts the new file in the target's place or removes it. Bytes go from the stream through the
 * buffer to the handle, and the first write error stays in the buffer, where replace() looks for
 * it. A failed replace() and the destructor both clean up through left_behind(). The free
 * functions build messages, compare file identities and make up the new file's name.
 */
#include "output/private_file.h"

#include <algorithm>
#include <iostream>

#include "console/program_arguments.h"
#include "console/program_message.h"
#include "console/text_places.h"
#include "os/secret_memory.h"
#include "output/output_texts.h"

namespace veltrane {

namespace {

// Bytes collected before one write to the file.
constexpr std::size_t buffer_size = std::size_t(1) << 16;

// The characters of a new file's name after ".veltrane-": the digits and
// upper-case letters are left out where names ignore case.
constexpr char name_characters[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The 26 letters and 10 digits at the front of name_characters, so the upper-case letters must
// stay last.
constexpr std::size_t caseless_characters = 36;

}  // namespace

file_failure kept_file_failure(const std::string& kept) {
  return file_failure(file_step::open,
                      with_values(kept_file_reason(), {{"file", "\"" + argument_in_texts(kept) + "\""}}));
}

file_failure names_taken_failure() {
  return file_failure(file_step::create, with_values(names_taken_reason(), {{"count", std::to_string(name_attempts)}}));
}

std::string left_behind_message(const std::string& shown, const std::string& reason) {
  return with_values(left_behind_report(), {{"file", "\"" + shown + "\""}, {"reason", reason}});
}

left_behind_note left_behind_note_of(const std::string& shown) {
  // The reason, which only the signal's moment knows, stands where one as
  // wide as any the system gives for a file it cannot remove would: on a line
  // of its own when the rest of the line leaves no room for it.
  const std::string stand_in(40, '\x01');
  const std::string whole = program_message(left_behind_message(shown, stand_in)) + "\n";
  const std::size_t at = whole.find(stand_in);
  return {whole.substr(0, at), whole.substr(at + stand_in.size())};
}

bool operator==(const file_identity& a, const file_identity& b) { return a.volume == b.volume && a.index == b.index; }

// A name that cannot be opened equals nothing, not even itself.
bool same_file(const std::string& a, const std::string& b) {
  file_identity first;
  file_identity second;
  return identity_of(a, first) && identity_of(b, second) && first == second;
}

void refuse_kept_file(const file_identity& target, const std::string& kept) {
  file_identity list;
  if (!kept.empty() && identity_of(kept, list) && list == target) throw kept_file_failure(kept);
}

std::string name_suffix(std::uint64_t varying, int attempt, bool names_ignore_case) {
  // Each mixing step can be undone, so for one `varying` no two attempts give the same mixed
  // value; their names can only meet once it is cut to six characters.
  std::uint64_t mixed = varying ^ (std::uint64_t(attempt) * 0x9E3779B97F4A7C15u);
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
  mixed ^= mixed >> 31;
  const std::size_t kinds = names_ignore_case ? caseless_characters : sizeof name_characters - 1;
  std::string suffix;
  // Takes digits in base `kinds`, lowest first: a mixed value of 38 gives "cbaaaa" in base 36 and
  // "Caaaaa" in base 62.
  for (std::size_t k = 0; k < name_suffix_length; ++k) {
    suffix += name_characters[mixed % kinds];
    mixed /= kinds;
  }
  return suffix;
}

private_file::buffer::buffer(private_handle& file) : file_(file), bytes_(new char[buffer_size]) {
  setp(bytes_.get(), bytes_.get() + buffer_size);
}

// Bytes still waiting are wiped, not written, so they must have been flushed before.
private_file::buffer::~buffer() {
  filled_most_ = std::max(filled_most_, static_cast<std::size_t>(pptr() - pbase()));
  wipe_memory(bytes_.get(), filled_most_);
}

bool private_file::buffer::drain() {
  const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  filled_most_ = std::max(filled_most_, size);
  // After a first error nothing more is written, but the buffer is still emptied and that error
  // kept.
  if (error_ == 0 && size > 0) error_ = write_private(file_, pbase(), size);
  setp(bytes_.get(), bytes_.get() + buffer_size);
  return error_ == 0;
}

int private_file::buffer::sync() { return drain() ? 0 : -1; }

private_file::buffer::int_type private_file::buffer::overflow(int_type byte) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  *pptr() = traits_type::to_char_type(byte);
  pbump(1);
  return byte;
}

// A block larger than what is left goes to the file whole, after what was
// collected before it.
std::streamsize private_file::buffer::xsputn(const char* bytes, std::streamsize size) {
  const std::size_t wanted = static_cast<std::size_t>(size);
  if (wanted <= static_cast<std::size_t>(epptr() - pptr())) {
    traits_type::copy(pptr(), bytes, wanted);
    pbump(static_cast<int>(wanted));
    return size;
  }
  if (!drain()) return 0;
  // With 60000 bytes collected and 10000 more arriving, the 60000 are written and the 10000
  // collected; a block of 70000 would go straight to the file.
  if (wanted < buffer_size) {
    traits_type::copy(pptr(), bytes, wanted);
    pbump(static_cast<int>(wanted));
    return size;
  }
  error_ = write_private(file_, bytes, wanted);
  return error_ == 0 ? size : 0;
}

private_file::private_file(const std::string& target, name_source source, const std::string& kept)
    : file_(make_private_file(target, source, kept)), buffer_(*file_), stream_(&buffer_) {}

// Silent after a successful replace(), and after a failed one too, since remove_new_file tells of
// a leftover only once.
private_file::~private_file() {
  const std::string report = left_behind();
  if (!report.empty()) std::cerr << program_message(report) << std::endl;
}

std::string private_file::left_behind() {
  const int error = remove_new_file(*file_);
  return error == 0 ? std::string() : left_behind_message(new_file_name_in_texts(*file_), system_reason(error));
}

void private_file::replace() {
  stream_.flush();
  try {
    if (buffer_.last_error() != 0 || !stream_) {
      throw file_failure(file_step::write, system_reason(buffer_.last_error()));
    }
    replace_target(*file_);
  } catch (const file_failure& failure) {
    // Keeps the step and reason of the first failure and adds what became of the new file.
    throw file_failure(failure.step(), failure.what(), left_behind());
  }
}

}  // namespace veltrane
