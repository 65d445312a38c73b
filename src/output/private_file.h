#pragma once

// The private file writer: a job's bytes reach a file of the user's own
// that takes the target's name whole, or reach no file at all.
//
// A private_file's states, in the order of its steps:
//
//   examined   make_private_file opens the target's folder once, as the
//      |       target's name gives it (every later step is taken relative
//      |       to it, whatever happens to that name), and looks at the
//      |       target there without following a link. A target refused is
//      |       a file_failure (open), and nothing is made.
//      v
//   created    the new file exists, for the user alone, and the target is
//      |       as it was. On Linux it has no name (O_TMPFILE) where the
//      |       folder's file system makes such files and /proc/self/fd
//      |       leads to them; otherwise, and on Windows, it has a name of
//      |       its own beside the target, ".NAME.veltrane-XXXXXX". One that
//      |       cannot be made is a file_failure (create). The job's bytes
//      |       go in through write_private.
//      v
//   written    replace_target flushes it to the disk (a failure: write);
//      |       then, every signal held, names an unnamed one (linkat
//      |       through /proc/self/fd) and puts it in the target's place (a
//      v       failure: replace), and flushes the folder.
//   replaced   the new file is the target; nothing is removed.
//
// From created or written every way out but replaced leaves the target as
// it was and no new file: an unnamed one goes with the process, however it
// ends; a named one is removed by remove_new_file (a failure or an
// exception: a name that cannot be removed is reported), by the handler
// of every signal that ends the run (POSIX), or by the console's Ctrl-C
// and close handler and the deletion mark it holds until it is moved
// (Windows). SIGKILL and a power cut leave a named one behind, and an
// unnamed one in the instant between its naming and the rename.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "console/console_streams.h"

namespace veltrane {

// What could not be done with a private file: look at the target (it is
// refused, or it or its folder cannot be looked at), create the new file
// beside it, write that (to the disk), or put it in the target's place.
enum class file_step { open, create, write, replace };

// A private file that failed; `what()` is the reason, in the system's or
// the program's words, and `left_behind()` the report of a new file that
// could not be removed (empty when none was left).
class file_failure : public std::runtime_error {
 public:
  file_failure(file_step step, const std::string& reason, const std::string& left_behind = std::string())
      : std::runtime_error(reason), step_(step), left_behind_(left_behind) {}
  file_step step() const { return step_; }
  const std::string& left_behind() const { return left_behind_; }

 private:
  file_step step_;
  std::string left_behind_;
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
// all (the states above). It is made in the target's folder, without a
// name or under one of its own (".NAME.veltrane-XXXXXX"), for the user
// alone (POSIX: 0600 whatever the umask; Windows: a protected DACL for the
// user, SYSTEM and Administrators), and takes the target's name only in
// replace(), once written and on the disk. Until then a run that fails,
// throws or is ended by a signal (but SIGKILL; on Windows Ctrl-C or the
// console's close) leaves the target as it was and no new file behind. The
// target is looked at without following links: a regular file or no file
// is replaced; a symbolic link or reparse point, a directory, a FIFO, a
// socket, a device, a file of the kernel's own file systems (on Windows a
// device name or a stream's name too) is refused, and so is the file
// `kept` names (a word list read for this job), when not empty. Written
// line feeds reach the file as the platform's line ends (CR LF on Windows).
class private_file {
 public:
  // Throws file_failure (open) when the target is refused, (create) when
  // the new file cannot be made.
  private_file(const std::string& target, name_source source, const std::string& kept);
  // A new file that could not be removed (a run that ends by an exception)
  // is reported on standard error.
  ~private_file();
  private_file(const private_file&) = delete;
  private_file& operator=(const private_file&) = delete;

  // Where the job writes; it fails once a write to the file fails.
  std::ostream& stream() { return stream_; }

  // Puts the written file in the target's place. Throws file_failure: write
  // when the data did not reach the disk, replace when the target could not
  // be replaced; the new file is removed then, or named as left behind.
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

  // Removes the new file unless it has replaced the target; the report of
  // it when it cannot be removed, or "".
  std::string left_behind();

  private_handle_ptr file_;
  buffer buffer_;
  std::ostream stream_;
};

// Whether the command-line arguments `a` and `b` name one file, links
// followed; false when either cannot be opened.
bool same_file(const std::string& a, const std::string& b);

// Which file a name leads to: POSIX, its device and inode; Windows, its
// volume and file index.
struct file_identity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
};
bool operator==(const file_identity& a, const file_identity& b);

// Throws kept_file_failure when `kept` (a command-line argument, none when
// empty) leads to the file `target` is.
void refuse_kept_file(const file_identity& target, const std::string& kept);

// The six characters of a new file's name after ".veltrane-", unlikely to
// be taken (the creation is exclusive whatever they are): `varying` (a value
// that differs between processes and from moment to moment) and the attempt,
// mixed, as digits and letters, lower case alone where `names_ignore_case`.
constexpr std::size_t name_suffix_length = 6;
std::string name_suffix(std::uint64_t varying, int attempt, bool names_ignore_case);

// Whether `unit` of a name continues a character begun before it: a UTF-8
// continuation byte, the second half of a UTF-16 surrogate pair.
inline bool continues_character(char unit) { return (static_cast<unsigned char>(unit) & 0xC0) == 0x80; }
inline bool continues_character(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The new file's name beside a target whose name in its folder is `base`:
// "." base ".veltrane-" suffix, within `limit` units, the longest name the
// platform takes (POSIX: NAME_MAX bytes; Windows: 255 UTF-16 units). A base
// too long for that is cut short, never inside a character, so that every
// name the platform takes can be written.
template <typename unit>
std::basic_string<unit> temporary_name(const std::basic_string<unit>& base, const std::string& suffix,
                                       std::size_t limit) {
  const std::string tail = ".veltrane-" + suffix;
  const std::size_t room = limit > tail.size() + 1 ? limit - tail.size() - 1 : 0;
  std::size_t kept = base.size();
  if (kept > room) {
    kept = room;
    while (kept > 0 && continues_character(base[kept])) --kept;
  }
  std::basic_string<unit> name(1, unit('.'));
  name.append(base, 0, kept);
  name.append(tail.begin(), tail.end());
  return name;
}

// How many names a new file is tried under before its creation fails.
constexpr int name_attempts = 100;

// The failure (create) of a new file whose every name tried was taken.
file_failure names_taken_failure();

// The report of the new file `shown` (its name as it stands in the texts)
// left behind, for `reason`: a message for program_message.
std::string left_behind_message(const std::string& shown, const std::string& reason);

// The same report as standard error shows it, whatever its reason, for a
// moment that can only write bytes prepared before (an ending signal): what
// stands before the reason, and after it with its line end.
struct left_behind_note {
  std::string opening;
  std::string closing;
};
left_behind_note left_behind_note_of(const std::string& shown);

// The platform's part, for private_file alone. `kept` is a command-line
// argument.
// The identity of the file the command-line argument `name` names, links
// followed; false when it cannot be opened.
bool identity_of(const std::string& name, file_identity& found);
private_handle_ptr make_private_file(const std::string& target, name_source source, const std::string& kept);
// Writes all `size` bytes; 0, or the system's error number.
int write_private(private_handle& file, const char* bytes, std::size_t size);
// Flushes to the disk, closes and renames over the target (file_failure).
void replace_target(private_handle& file);
// Removes the new file unless it has replaced the target: 0, or the
// system's error number when a name of it is left behind (told once: a
// later call returns 0).
int remove_new_file(private_handle& file);
// The new file's name as it stands in the texts: its folder as the
// target's name gives it, and its name there ("" while it has none).
std::string new_file_name_in_texts(const private_handle& file);

}  // namespace veltrane
