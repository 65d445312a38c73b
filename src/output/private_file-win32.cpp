#include <windows.h>

#include <sddl.h>

#include <cstdint>
#include <cwctype>
#include <system_error>
#include <vector>

#include "console/wide_file_name-win32.h"
#include "os/secret_memory.h"
#include "output/output_texts.h"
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

constexpr int name_attempts = 100;
constexpr int move_attempts = 10;
constexpr DWORD move_pause_ms = 100;  // a target held open gets about a second

// The reserved device names, which open a device in any folder and with
// any extension.
bool is_device_name(const std::wstring& base) {
  std::wstring stem = base.substr(0, base.find(L'.'));
  while (!stem.empty() && (stem.back() == L' ' || stem.back() == L':')) stem.pop_back();
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
  if (stem == L"NUL" || stem == L"CON" || stem == L"PRN" || stem == L"AUX" || stem == L"CONIN$" || stem == L"CONOUT$") {
    return true;
  }
  return stem.size() == 4 && (stem.compare(0, 3, L"COM") == 0 || stem.compare(0, 3, L"LPT") == 0) && stem[3] >= L'1' &&
         stem[3] <= L'9';
}

// Where the folder part of `name` ends ("" for the working directory).
std::size_t folder_length(const std::wstring& name) {
  const std::size_t separator = name.find_last_of(L"\\/:");
  return separator == std::wstring::npos ? 0 : separator + 1;
}

// What differs from process to process and from moment to moment: the
// process's identifier and the performance counter.
std::uint64_t varying_value() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return (std::uint64_t(GetCurrentProcessId()) << 32) ^ std::uint64_t(now.QuadPart);
}

// A suffix of lower-case letters and digits alone: names ignore case.
std::wstring wide_suffix(int attempt) {
  const std::string suffix = name_suffix(varying_value(), attempt, true);
  return std::wstring(suffix.begin(), suffix.end());
}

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

// Refuses a target that is not a plain file on a disk (never following a
// reparse point), or that is the kept file.
void examine_target(const std::wstring& target, const std::string& kept) {
  if (target.empty() || folder_length(target) == target.size()) fail(file_step::open, ERROR_PATH_NOT_FOUND);
  if (is_device_name(target.substr(folder_length(target))) || target.compare(0, 4, L"\\\\.\\") == 0) {
    refuse(device_name_reason());
  }
  const HANDLE file = open_to_look_at(target, true);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return;
    // A file another program holds without sharing is looked at by its
    // attributes alone.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (error != ERROR_SHARING_VIOLATION || attributes == INVALID_FILE_ATTRIBUTES) fail(file_step::open, error);
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) refuse(reparse_point_reason());
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) refuse(directory_reason());
    return;
  }
  BY_HANDLE_FILE_INFORMATION found{};
  const bool known = GetFileInformationByHandle(file, &found) != 0;
  const DWORD type = GetFileType(file);
  CloseHandle(file);
  if (type != FILE_TYPE_DISK) refuse(device_reason());
  if (!known) fail(file_step::open, GetLastError());
  if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) refuse(reparse_point_reason());
  if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) refuse(directory_reason());
  refuse_kept_file(identity(found), kept);
}

bool mark_for_deletion(HANDLE file, bool deleted) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = deleted ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

}  // namespace

struct private_handle {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring name;    // the new file
  std::wstring target;  // the name it takes
  bool replaced = false;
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
  examine_target(file->target, kept);
  const std::size_t folder = folder_length(file->target);
  const std::wstring prefix = file->target.substr(0, folder) + L"." + file->target.substr(folder) + L".veltrane-";
  const std::wstring user_sid = current_user_sid();
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!user_sid.empty()) {
    ConvertStringSecurityDescriptorToSecurityDescriptorW(private_dacl(user_sid).c_str(), SDDL_REVISION_1, &descriptor,
                                                         nullptr);
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  DWORD error = ERROR_SUCCESS;
  for (int attempt = 0; attempt < name_attempts && file->file == INVALID_HANDLE_VALUE; ++attempt) {
    const std::wstring name = prefix + wide_suffix(attempt);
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
  if (file->file == INVALID_HANDLE_VALUE) fail(file_step::open, error);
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

void private_handle_closer::operator()(private_handle* file) const {
  if (file->file != INVALID_HANDLE_VALUE) CloseHandle(file->file);  // deleted as it closes
  if (!file->replaced && !file->name.empty()) DeleteFileW(file->name.c_str());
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
