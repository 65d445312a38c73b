#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace veltrane {

// Overwrites `size` bytes at `at` with zeros in a way the compiler may not
// leave out, for memory that held what the passwords could be rebuilt from.
void wipe_memory(void* at, std::size_t size);

// Wipes `object`'s own bytes (not what it points to).
template <typename T>
void wipe_object(T& object) {
  wipe_memory(&object, sizeof object);
}

// An allocator that wipes the memory it gives back before freeing it, so
// that a container's buffers (and those it leaves behind as it grows) keep
// nothing once done with.
template <typename T>
struct wiping_allocator {
  typedef T value_type;

  wiping_allocator() = default;
  template <typename U>
  wiping_allocator(const wiping_allocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(::operator new(count * sizeof(T)));
  }
  void deallocate(T* at, std::size_t count) {
    wipe_memory(at, count * sizeof(T));
    ::operator delete(at);
  }
};

template <typename T, typename U>
bool operator==(const wiping_allocator<T>&, const wiping_allocator<U>&) {
  return true;
}
template <typename T, typename U>
bool operator!=(const wiping_allocator<T>&, const wiping_allocator<U>&) {
  return false;
}

// Wipes the stack below the caller's frame, where the functions it called
// have left what they held: their locals and the registers saved for them
// (the dynamic linker saves the vector registers, with the last bytes they
// copied, when it binds a function on its first call).
void wipe_stack_below();

// Containers whose buffers are wiped when freed.
template <typename T>
using wiped_vector = std::vector<T, wiping_allocator<T>>;
typedef std::basic_string<char, std::char_traits<char>, wiping_allocator<char>> wiped_string;

// Keeps the process's memory to itself where the system allows it: on Linux
// no core dump and no reading by other processes of the same user
// (/proc/PID/mem, ptrace). Called once, first thing at start-up.
void keep_memory_private();

// Gives standard output (the C library's stream, which std::cout writes
// through) a buffer of the program's own, so that what passes through it can
// be wiped. Called once at start-up, before anything is written.
void own_standard_output_buffer();

// How standard output is to be buffered there (_IOLBF or _IOFBF), or -1
// to leave it to the C library; the platform's choice.
int standard_output_buffering();

// Flushes standard output and wipes that buffer, which holds the last bytes
// written; it is kept when the flush fails. Nothing is wiped before
// own_standard_output_buffer. False when the flush fails.
bool wipe_standard_output_buffer();

}  // namespace veltrane
