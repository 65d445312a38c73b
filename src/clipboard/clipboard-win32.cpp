#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "clipboard/clipboard.h"
#include "clipboard/waiter_call.h"

namespace veltrane {

namespace {

// Another program may hold the clipboard for a moment: it is asked again
// this many times, this long apart (the waiter, which nobody waits on, asks
// for longer).
constexpr int open_attempts = 20;
constexpr int waiter_open_attempts = 200;
constexpr DWORD open_pause_milliseconds = 25;

// The registered formats that keep a text out of the clipboard's history,
// out of its cloud sync and away from the programs that watch it, each
// given as a DWORD 0.
constexpr const wchar_t* hint_formats[] = {
    L"ExcludeClipboardContentFromMonitorProcessing",
    L"CanIncludeInClipboardHistory",
    L"CanUploadToCloudClipboard",
};

// A window of messages alone: the clipboard's owner while this process
// fills it, so that SetClipboardData has an owner to give the data.
class message_window {
 public:
  message_window()
      : window_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                                nullptr)) {}
  ~message_window() {
    if (window_ != nullptr) DestroyWindow(window_);
  }
  message_window(const message_window&) = delete;
  message_window& operator=(const message_window&) = delete;
  HWND get() const { return window_; }

 private:
  HWND window_;
};

// The clipboard, opened for `window` within `attempts` and closed again.
class opened_clipboard {
 public:
  opened_clipboard(HWND window, int attempts) {
    for (int attempt = 0; window != nullptr && attempt < attempts && !open_; ++attempt) {
      if (attempt > 0) Sleep(open_pause_milliseconds);
      open_ = OpenClipboard(window) != FALSE;
    }
  }
  ~opened_clipboard() {
    if (open_) CloseClipboard();
  }
  opened_clipboard(const opened_clipboard&) = delete;
  opened_clipboard& operator=(const opened_clipboard&) = delete;
  bool is_open() const { return open_; }

 private:
  bool open_ = false;
};

// Moveable memory of `size` bytes for the clipboard, filled by `fill`
// (which returns false when it cannot); nullptr when there is none.
template <typename filling>
HGLOBAL clipboard_memory(std::size_t size, filling fill) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (memory == nullptr) return nullptr;
  void* at = GlobalLock(memory);
  const bool filled = at != nullptr && fill(at);
  if (at != nullptr) GlobalUnlock(memory);
  if (filled) return memory;
  GlobalFree(memory);
  return nullptr;
}

// Hands `memory` to the clipboard, open and emptied by this process, as
// `format`; the clipboard owns it then. False, the memory freed, when not.
bool give(UINT format, HGLOBAL memory) {
  if (memory == nullptr || format == 0) return false;
  if (SetClipboardData(format, memory) != nullptr) return true;
  GlobalFree(memory);
  return false;
}

// The text as UTF-16 with a final NUL, converted straight into the
// clipboard's memory; nullptr when it is no valid UTF-8.
HGLOBAL utf16_memory(const wiped_string& text) {
  const int size = static_cast<int>(text.size());
  const int units = size == 0 ? 0 : MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (size > 0 && units <= 0) return nullptr;
  return clipboard_memory((std::size_t(units) + 1) * sizeof(wchar_t), [&](void* at) {
    wchar_t* characters = static_cast<wchar_t*>(at);
    if (units > 0 &&
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, characters, units) != units) {
      return false;
    }
    characters[units] = L'\0';
    return true;
  });
}

HGLOBAL dword_zero() {
  return clipboard_memory(sizeof(DWORD), [](void* at) {
    const DWORD zero = 0;
    std::memcpy(at, &zero, sizeof zero);
    return true;
  });
}

// Puts the hints and the text into the clipboard, open and emptied; false,
// with the clipboard emptied again, when one of them was not taken.
bool fill_clipboard(const wiped_string& text) {
  bool filled = true;
  for (const wchar_t* name : hint_formats) filled = filled && give(RegisterClipboardFormatW(name), dword_zero());
  filled = filled && give(CF_UNICODETEXT, utf16_memory(text));
  if (!filled) EmptyClipboard();
  return filled;
}

// Empties the clipboard if its sequence number is still `sequence`, that is
// if nothing was put there since.
void clear_if_unchanged(DWORD sequence, int attempts) {
  const message_window window;
  const opened_clipboard clipboard(window.get(), attempts);
  if (clipboard.is_open() && GetClipboardSequenceNumber() == sequence) EmptyClipboard();
}

// This program's file.
std::wstring program_file() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return std::wstring();
    if (length < name.size()) return std::wstring(name.data(), length);
    name.resize(name.size() * 2);
  }
}

std::wstring wide_ascii(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A handle closed when it goes out of scope; nullptr for none.
class owned_handle {
 public:
  explicit owned_handle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~owned_handle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  owned_handle(const owned_handle&) = delete;
  owned_handle& operator=(const owned_handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The null device, open for the waiter's standard streams and handed down
// to it.
HANDLE null_device() {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                     OPEN_EXISTING, 0, nullptr);
}

// Starts the waiter, detached from the console, with the sequence number
// the clipboard had right after the copy and the seconds; false when it did
// not start. Its standard streams are the null device, the one handle it
// inherits: a stream of this process's (a pipe the user's shell reads)
// would stay open in it until it ends.
bool start_waiter(DWORD sequence, std::int32_t seconds) {
  const std::wstring file = program_file();
  const owned_handle null(null_device());
  if (file.empty() || null.get() == nullptr) return false;
  std::wstring command = L"\"" + file + L"\"";
  for (const std::string& argument : waiter_arguments({seconds, std::to_string(sequence)})) {
    command += L" " + wide_ascii(argument);
  }
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<unsigned char> attributes(size);
  auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
  if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return false;
  HANDLE handed[] = {null.get()};
  const bool listed =
      UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handed, sizeof handed, nullptr, nullptr);
  // It holds no folder of the user's.
  wchar_t system_folder[MAX_PATH];
  const UINT folder_length = GetSystemDirectoryW(system_folder, MAX_PATH);
  const wchar_t* folder = folder_length > 0 && folder_length < MAX_PATH ? system_folder : nullptr;
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = startup.StartupInfo.hStdOutput = startup.StartupInfo.hStdError = null.get();
  startup.lpAttributeList = list;
  PROCESS_INFORMATION started{};
  const bool created =
      listed && CreateProcessW(file.c_str(), &command[0], nullptr, nullptr, TRUE,
                               DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                               folder, &startup.StartupInfo, &started);
  DeleteProcThreadAttributeList(list);
  if (!created) return false;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace

void check_clipboard() {
  const message_window window;
  const opened_clipboard clipboard(window.get(), open_attempts);
  if (!clipboard.is_open()) throw clipboard_failure(clipboard_trouble::no_clipboard);
}

void copy_to_clipboard(const wiped_string& text, std::int32_t clear_after) {
  DWORD sequence = 0;
  {
    const message_window window;
    const opened_clipboard clipboard(window.get(), open_attempts);
    // Emptied while open for a window, the clipboard is that window's: a
    // clipboard opened for none takes no data after EmptyClipboard.
    if (!clipboard.is_open() || !EmptyClipboard() || !fill_clipboard(text)) {
      throw clipboard_failure(clipboard_trouble::no_clipboard);
    }
  }
  sequence = GetClipboardSequenceNumber();
  if (clear_after == 0 || start_waiter(sequence, clear_after)) return;
  // No one would clear it: it is taken out again at once.
  clear_if_unchanged(sequence, open_attempts);
  throw clipboard_failure(clipboard_trouble::no_waiter);
}

int run_clipboard_waiter(int argument_count, char** argument_vector) {
  const std::optional<waiter_call> call =
      read_waiter_call(std::vector<std::string>(argument_vector + 1, argument_vector + argument_count));
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!call || call->word.size() > 10 || !std::all_of(call->word.begin(), call->word.end(), is_digit)) return 2;
  const unsigned long long sequence = std::stoull(call->word);
  if (sequence > 0xFFFFFFFFull) return 2;
  Sleep(DWORD(call->seconds) * 1000);
  clear_if_unchanged(static_cast<DWORD>(sequence), waiter_open_attempts);
  return 0;
}

}  // namespace veltrane
