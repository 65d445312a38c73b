#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "console/console_streams.h"

namespace veltrane {

// What could not be done with a private file: make it (the target is
// refused, or the new file cannot be created), write it (to the disk), or
// put it in the target's place.
enum class file_step { open, write, replace };

// A private file that failed; `what()` is the reason, in the system's or
// the program's words.
class file_failure : public std::runtime_error {
 public:
  file_failure(file_step step, const std::string& reason) : std::runtime_error(reason), step_(step) {}
  file_step step() const { return step_; }

 private:
  file_step step_;
};

// The refusal of a target that is the file `kept` names.
file_failure kept_file_failure(const std::string& kept);

// The reason the system gives for `error_number` (an errno value on POSIX,
// a GetLastError value on Windows).
std::string system_reason(int error_number);

// The file of the platform behind a private file (private_file-*.cpp), and
// what closes it: the new file is removed unless it has replaced the target.
struct private_handle;
struct private_handle_closer {
  void operator()(private_handle* file) const;
};
using private_handle_ptr = std::unique_ptr<private_handle, private_handle_closer>;

// A file of the user's own written in place of `target`, whole or not at
// all. It is made beside the target under a name of its own
// (".NAME.veltrane-XXXXXX"), for the user alone (POSIX: 0600 whatever the
// umask; Windows: a protected DACL for the user, SYSTEM and Administrators),
// and takes the target's name only in replace(), once written and on the
// disk. Until then a run that fails, throws or is interrupted (SIGINT,
// SIGTERM, SIGHUP; on Windows Ctrl-C or the console's close) leaves the
// target as it was and no new file behind. The target is looked at without
// following links: a regular file or no file is replaced; a symbolic link
// or reparse point, a directory, a FIFO, a socket, a device (on Windows a
// device name too) is refused, and so is the file `kept` names (a word
// list read for this job), when not empty. Written line feeds reach the
// file as the platform's line ends (CR LF on Windows).
class private_file {
 public:
  // Throws file_failure (open) when the target is refused or the new file
  // cannot be made.
  private_file(const std::string& target, name_source source, const std::string& kept);
  ~private_file();
  private_file(const private_file&) = delete;
  private_file& operator=(const private_file&) = delete;

  // Where the job writes; it fails once a write to the file fails.
  std::ostream& stream() { return stream_; }

  // Puts the written file in the target's place. Throws file_failure: write
  // when the data did not reach the disk, replace when the target could not
  // be replaced; the new file is gone then.
  void replace();

 private:
  // The stream's buffer: bytes collected and written through the handle.
  class buffer : public std::streambuf {
   public:
    explicit buffer(private_handle& file);
    // Wipes the bytes it held (as far as they were ever filled).
    ~buffer() override;
    buffer(const buffer&) = delete;
    buffer& operator=(const buffer&) = delete;
    int sync() override;
    int last_error() const { return error_; }

   protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize size) override;

   private:
    bool drain();
    private_handle& file_;
    std::unique_ptr<char[]> bytes_;
    std::size_t filled_most_ = 0;
    int error_ = 0;
  };

  private_handle_ptr file_;
  buffer buffer_;
  std::ostream stream_;
};

// Whether the command-line arguments `a` and `b` name one file (POSIX: the
// same device and inode; Windows: the same volume and file index), links
// followed; false when either cannot be opened.
bool same_file(const std::string& a, const std::string& b);

// The platform's part, for private_file alone. `kept` is a command-line
// argument.
private_handle_ptr make_private_file(const std::string& target, name_source source, const std::string& kept);
// Writes all `size` bytes; 0, or the system's error number.
int write_private(private_handle& file, const char* bytes, std::size_t size);
// Flushes to the disk, closes and renames over the target (file_failure).
void replace_target(private_handle& file);

}  // namespace veltrane
