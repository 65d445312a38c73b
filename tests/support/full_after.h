/*
 * Simulates a sink that fills up: with no put area set, single characters reach overflow, blocks
 * reach xsputn, and both use up the same room.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <streambuf>

namespace veltrane_test {

// A stream buffer that accepts `room` bytes, then fails every write.
class full_after : public std::streambuf {
 public:
  explicit full_after(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type byte) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return traits_type::not_eof(byte);
  }
  std::streamsize xsputn(const char*, std::streamsize size) override {
    // With room for 5, blocks of 3 and 4 bytes return 3 and 2.
    const std::streamsize taken = std::min<std::streamsize>(size, static_cast<std::streamsize>(room_));
    room_ -= static_cast<std::size_t>(taken);
    return taken;
  }

 private:
  std::size_t room_;
};

}  // namespace veltrane_test
