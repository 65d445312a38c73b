#include "output/private_file.h"

#include <algorithm>

#include "console/program_arguments.h"
#include "console/text_places.h"
#include "os/secret_memory.h"
#include "output/output_texts.h"

namespace veltrane {

namespace {

// Bytes collected before one write to the file.
constexpr std::size_t buffer_size = std::size_t(1) << 16;

}  // namespace

file_failure kept_file_failure(const std::string& kept) {
  return file_failure(file_step::open,
                      with_values(kept_file_reason(), {{"file", "\"" + argument_in_texts(kept) + "\""}}));
}

private_file::buffer::buffer(private_handle& file) : file_(file), bytes_(new char[buffer_size]) {
  setp(bytes_.get(), bytes_.get() + buffer_size);
}

private_file::buffer::~buffer() {
  filled_most_ = std::max(filled_most_, static_cast<std::size_t>(pptr() - pbase()));
  wipe_memory(bytes_.get(), filled_most_);
}

bool private_file::buffer::drain() {
  const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  filled_most_ = std::max(filled_most_, size);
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

private_file::~private_file() = default;

void private_file::replace() {
  stream_.flush();
  if (buffer_.last_error() != 0 || !stream_) {
    throw file_failure(file_step::write, system_reason(buffer_.last_error()));
  }
  replace_target(*file_);
}

}  // namespace veltrane
