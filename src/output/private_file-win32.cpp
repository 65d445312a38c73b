#include <windows.h>

#include <sddl.h>

#include <cstdint>
#include <cwctype>
#include <system_error>
#include <vector>

#include "console/program_arguments.h"
#include "console/wide_file_name-win32.h"
#include "console/wide_text-win32.h"
#include "os/secret_memory.h"
#include "output/output_texts.h"
#include "output/private_file-win32.h"
#include "output/private_file.h"

namespace veltrane {

namespace {

// The security identifier of the user the process runs as, in its text form
// ("S-1-5-21-..."); empty when the process token does not tell.
std::wstring current_user_sid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::wstring();
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> user(size);
  std::wstring text;
  wchar_t* sid = nullptr;
  if (size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size) &&
      ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
    text = sid;
    LocalFree(sid);
  }
  CloseHandle(token);
  return text;
}

// Full control for the user, SYSTEM and the Administrators group, and no
// one else: the DACL is protected (P), so nothing is inherited from the
// folder.
std::wstring private_dacl(const std::wstring& user_sid) {
  return L"D:P(A;;FA;;;" + user_sid + L")(A;;FA;;;SY)(A;;FA;;;BA)";
}

// The new file's name while it exists, for the console's Ctrl-C and close
// handler (a thread of its own), which removes it before the run ends. The
// file is also marked for deletion on close until it is renamed, which
// covers a run that ends any other way. One private file at a time.
wchar_t pending_name[32768];
volatile LONG name_pending = 0;

BOOL WINAPI remove_pending_file(DWORD) {
  if (InterlockedCompareExchange(&name_pending, 0, 0) != 0) DeleteFileW(pending_name);
  return FALSE;  // the run then ends as it would have
}

constexpr int move_attempts = 10;
constexpr DWORD move_pause_ms = 100;  // a target held open gets about a second
// The longest name of a file in a folder, in UTF-16 units.
constexpr std::size_t longest_name = 255;

// What differs from process to process and from moment to moment: the
// process's identifier and the performance counter.
std::uint64_t varying_value() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return (std::uint64_t(GetCurrentProcessId()) << 32) ^ std::uint64_t(now.QuadPart);
}

// A suffix of lower-case letters and digits alone: names ignore case.
std::string suffix(int attempt) { return name_suffix(varying_value(), attempt, true); }

[[noreturn]] void refuse(const char* reason) { throw file_failure(file_step::open, reason); }
[[noreturn]] void fail(file_step step, DWORD error) {
  throw file_failure(step, system_reason(static_cast<int>(error)));
}

// The file `name` names, opened to be looked at: not through a link when
// `own`, through it otherwise.
HANDLE open_to_look_at(const std::wstring& name, bool own) {
  return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | (own ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
                     nullptr);
}

file_identity identity(const BY_HANDLE_FILE_INFORMATION& found) {
  return file_identity{found.dwVolumeSerialNumber,
                       (std::uint64_t(found.nFileIndexHigh) << 32) | std::uint64_t(found.nFileIndexLow)};
}

// Refuses by its name alone a target that names no file in a folder, a
// device, or a stream of a file.
void refuse_by_name(const std::wstring& target) {
  const std::size_t folder = folder_length(target);
  if (folder == target.size()) fail(file_step::open, ERROR_PATH_NOT_FOUND);
  const std::wstring base = target.substr(folder);
  if (is_device_name(base) || target.compare(0, 4, L"\\\\.\\") == 0) refuse(device_name_reason());
  if (base.find(L':') != std::wstring::npos) refuse(stream_name_reason());
}

// The name the system resolves `name` to, from the root of its drive or share.
std::wstring full_path(const std::wstring& name) {
  const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return name;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(name.c_str(), size, &full[0], nullptr);
  if (length == 0 || length >= size) return name;
  full.resize(length);
  return full;
}

// `name` in the form that takes a path of any length (\\?\C:\...): its full
// path, which the system then takes as it is.
std::wstring long_form(const std::wstring& name) {
  const std::wstring full = full_path(name);
  if (full.compare(0, 4, L"\\\\?\\") == 0 || full.compare(0, 4, L"\\\\.\\") == 0) return full;
  if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

bool mark_for_deletion(HANDLE file, bool deleted) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = deleted ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

}  // namespace

bool is_device_name(const std::wstring& base) {
  std::wstring stem = base.substr(0, base.find_first_of(L".:"));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
  if (stem == L"NUL" || stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"CONIN$" || stem == L"CONOUT$") {
    return true;
  }
  if (stem.size() != 4 || (stem.compare(0, 3, L"COM") != 0 && stem.compare(0, 3, L"LPT") != 0)) return false;
  const wchar_t number = stem[3];
  return (number >= L'1' && number <= L'9') || number == L'\u00B9' || number == L'\u00B2' || number == L'\u00B3';
}

std::size_t folder_length(const std::wstring& name) {
  const std::size_t separator = name.find_last_of(L"\\/");
  if (separator != std::wstring::npos) return separator + 1;
  const bool drive = name.size() >= 2 && name[1] == L':' && std::iswalpha(name[0]);
  return drive ? 2 : 0;
}

target_look look_at_target(const std::wstring& name) {
  target_look look;
  const HANDLE file = open_to_look_at(name, true);
  if (file == INVALID_HANDLE_VALUE) {
    look.error = GetLastError();
    if (look.error == ERROR_SHARING_VIOLATION) look.attributes = GetFileAttributesW(name.c_str());
    return look;
  }
  look.type = GetFileType(file);
  BY_HANDLE_FILE_INFORMATION found{};
  if (GetFileInformationByHandle(file, &found)) {
    look.attributes = found.dwFileAttributes;
    look.identity = identity(found);
  } else {
    look.error = GetLastError();
  }
  CloseHandle(file);
  return look;
}

void judge_target(const target_look& look, const std::string& kept) {
  if (look.error == ERROR_FILE_NOT_FOUND) return;
  // A handle that is not a file on a disk is a device, whatever else it tells.
  if (look.type != FILE_TYPE_UNKNOWN && look.type != FILE_TYPE_DISK) refuse(device_reason());
  // A file another program holds without sharing is judged by its attributes alone.
  const bool held = look.error == ERROR_SHARING_VIOLATION && look.attributes != INVALID_FILE_ATTRIBUTES;
  if (look.error != ERROR_SUCCESS && !held) fail(file_step::open, look.error);
  if (look.attributes & FILE_ATTRIBUTE_REPARSE_POINT) refuse(reparse_point_reason());
  if (look.attributes & FILE_ATTRIBUTE_DIRECTORY) refuse(directory_reason());
  if (!held) refuse_kept_file(look.identity, kept);
}

struct private_handle {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring name;    // the new file
  std::wstring target;  // the name it takes
  bool replaced = false;
  bool removal_tried = false;    // removed, or tried to be
  wiped_vector<char> line_ends;  // the bytes written, line feeds as CR LF
};

// The system's message without the line end some languages' messages bring.
std::string system_reason(int error_number) {
  if (error_number == 0) return std::string();
  std::string reason = std::system_category().message(error_number);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) {
    reason.pop_back();
  }
  return reason;
}

// The DACL is the new file's from its creation on, so there is no moment in
// which others could open it. A file system without ACLs creates the file
// without it.
private_handle_ptr make_private_file(const std::string& target, name_source source, const std::string& kept) {
  private_handle_ptr file(new private_handle);
  file->target = wide_file_name(target.substr(0, target.find('\0')), source);
  refuse_by_name(file->target);
  // A name of a folder and the new file's that Windows takes only in the
  // long form: both in the long form.
  const std::size_t named_folder = folder_length(file->target);
  const std::wstring longest =
      file->target.substr(0, named_folder) + temporary_name(file->target.substr(named_folder), "XXXXXX", longest_name);
  if (full_path(longest).size() >= MAX_PATH) file->target = long_form(file->target);
  judge_target(look_at_target(file->target), kept);
  const std::size_t folder = folder_length(file->target);
  const std::wstring base = file->target.substr(folder);
  const std::wstring user_sid = current_user_sid();
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!user_sid.empty()) {
    ConvertStringSecurityDescriptorToSecurityDescriptorW(private_dacl(user_sid).c_str(), SDDL_REVISION_1, &descriptor,
                                                         nullptr);
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < name_attempts && file->file == INVALID_HANDLE_VALUE; ++attempt) {
    const std::wstring name = file->target.substr(0, folder) + temporary_name(base, suffix(attempt), longest_name);
    const HANDLE created =
        CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                    descriptor != nullptr ? &attributes : nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = GetLastError();
    if (created != INVALID_HANDLE_VALUE) {
      file->file = created;
      file->name = name;
    } else if (error != ERROR_FILE_EXISTS) {
      break;
    }
  }
  if (descriptor != nullptr) LocalFree(descriptor);
  if (file->file == INVALID_HANDLE_VALUE && error == ERROR_FILE_EXISTS) throw names_taken_failure();
  if (file->file == INVALID_HANDLE_VALUE) fail(file_step::create, error);
  mark_for_deletion(file->file, true);
  if (file->name.size() < sizeof pending_name / sizeof pending_name[0]) {
    file->name.copy(pending_name, file->name.size());
    pending_name[file->name.size()] = L'\0';
    InterlockedExchange(&name_pending, 1);
    SetConsoleCtrlHandler(remove_pending_file, TRUE);
  }
  return file;
}

// Text mode's line ends, whichever call writes the file.
int write_private(private_handle& file, const char* bytes, std::size_t size) {
  file.line_ends.clear();
  file.line_ends.reserve(size + size / 8);
  for (std::size_t k = 0; k < size; ++k) {
    if (bytes[k] == '\n') file.line_ends.push_back('\r');
    file.line_ends.push_back(bytes[k]);
  }
  const char* next = file.line_ends.data();
  std::size_t left = file.line_ends.size();
  while (left > 0) {
    const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(file.file, next, chunk, &written, nullptr)) return static_cast<int>(GetLastError());
    next += written;
    left -= written;
  }
  return 0;
}

// On the disk first; the deletion mark is cleared just before the move,
// which replaces the target by the new file (its DACL kept, the old one's
// never carried over) and is on the disk when it returns. A target another
// program holds open is tried again for about a second.
void replace_target(private_handle& file) {
  if (!FlushFileBuffers(file.file)) fail(file_step::write, GetLastError());
  if (!mark_for_deletion(file.file, false)) fail(file_step::write, GetLastError());
  CloseHandle(file.file);
  file.file = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < move_attempts; ++attempt) {
    if (attempt > 0) Sleep(move_pause_ms);
    if (MoveFileExW(file.name.c_str(), file.target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      file.replaced = true;
      return;
    }
    error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) break;
  }
  fail(file_step::replace, error);
}

int remove_new_file(private_handle& file) {
  if (file.removal_tried) return 0;
  file.removal_tried = true;
  if (file.file != INVALID_HANDLE_VALUE) CloseHandle(file.file);  // deleted as it closes, while still marked
  file.file = INVALID_HANDLE_VALUE;
  if (file.replaced || file.name.empty() || DeleteFileW(file.name.c_str())) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : static_cast<int>(error);
}

std::string new_file_name_in_texts(const private_handle& file) {
  return argument_in_texts(bytes_of(file.name, CP_UTF8));
}

void private_handle_closer::operator()(private_handle* file) const {
  remove_new_file(*file);
  if (!file->name.empty()) {
    InterlockedExchange(&name_pending, 0);
    SetConsoleCtrlHandler(remove_pending_file, FALSE);
  }
  delete file;
}

bool identity_of(const std::string& name, file_identity& found) {
  const HANDLE file = open_to_look_at(wide_file_name(name, name_source::argument), false);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION facts{};
  const bool known = GetFileInformationByHandle(file, &facts) != 0;
  CloseHandle(file);
  if (known) found = identity(facts);
  return known;
}

}  // namespace veltrane
