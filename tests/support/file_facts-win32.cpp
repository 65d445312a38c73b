// What Windows itself says of a file, for the tests of the Windows build:
//   file_facts user           the SID of the user this runs as
//   file_facts dacl FILE      the file's DACL in SDDL (GetNamedSecurityInfoW)
//   file_facts version FILE   the version resource's fixed versions and strings
//                             (GetFileVersionInfoW), one "name=value" a line
//   file_facts shortcut LINK  a shortcut's target, arguments and working
//                             folder (IShellLinkW), one "name=value" a line
//   file_facts hold FILE MS   holds FILE open for MS milliseconds, sharing
//                             reading and writing but not its deletion or
//                             renaming; prints "held" once it has it
// Prints UTF-8; exits 1, saying why on standard error, when Windows refuses.
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Converts in two calls: the first, without a buffer, returns the number of bytes needed, and the
// second fills them in. The size is passed explicitly, so no terminating zero is counted. Empty
// text makes the first call return 0, which gives an empty string.
std::string utf8_of(const std::wstring& text) {
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), size, &bytes[0], length, nullptr, nullptr);
  return bytes;
}

// Returns the exit status, so a caller can report and leave in one statement. Callers pass
// GetLastError() straight after the failed call, before another call can replace the value.
int fail(const char* what, DWORD error) {
  std::fprintf(stderr, "file_facts: %s failed: error %lu\n", what, static_cast<unsigned long>(error));
  return 1;
}

int print_user() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return fail("OpenProcessToken", GetLastError());
  DWORD size = 0;
  // Expected to fail, as there is no buffer: it is called for the size it stores. The second call,
  // with a buffer of that size, is the one whose result counts.
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> user(size);
  wchar_t* sid = nullptr;
  // The SID lies inside the user buffer, so the buffer must live until the conversion is done. The
  // string it makes is allocated by Windows and released with LocalFree.
  if (!GetTokenInformation(token, TokenUser, user.data(), size, &size) ||
      !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
    return fail("reading the token's user", GetLastError());
  }
  std::printf("%s\n", utf8_of(sid).c_str());
  LocalFree(sid);
  CloseHandle(token);
  return 0;
}

int print_dacl(const wchar_t* file) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // This function returns its error code itself, so status is reported and not GetLastError(). The
  // descriptor it allocates holds the DACL, and the same flag below limits the text to that part.
  const DWORD status = GetNamedSecurityInfoW(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                                             nullptr, &descriptor);
  if (status != ERROR_SUCCESS) return fail("GetNamedSecurityInfoW", status);
  wchar_t* text = nullptr;
  if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                            &text, nullptr)) {
    return fail("ConvertSecurityDescriptorToStringSecurityDescriptorW", GetLastError());
  }
  std::printf("%s\n", utf8_of(text).c_str());
  LocalFree(text);
  LocalFree(descriptor);
  return 0;
}

// Each DWORD packs two 16-bit numbers, the high half first: 0x00010002 and 0x00030004 give
// 1.2.3.4.
std::string version_text(DWORD most, DWORD least) {
  return std::to_string(HIWORD(most)) + "." + std::to_string(LOWORD(most)) + "." + std::to_string(HIWORD(least)) + "." +
         std::to_string(LOWORD(least));
}

int print_version(const wchar_t* file) {
  const DWORD size = GetFileVersionInfoSizeW(file, nullptr);
  std::vector<unsigned char> data(size);
  // A size of 0 means the size call itself failed; the load is then skipped, so the error reported
  // is still that of the size call.
  if (size == 0 || !GetFileVersionInfoW(file, 0, size, data.data())) return fail("GetFileVersionInfoW", GetLastError());
  void* value = nullptr;
  UINT length = 0;
  // The backslash alone names the root block, which holds the fixed versions. The pointers
  // VerQueryValueW gives lead into data, so data must outlive their use.
  if (!VerQueryValueW(data.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    return fail("VerQueryValueW of the fixed file information", GetLastError());
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  std::printf("fixed.FileVersion=%s\n", version_text(fixed->dwFileVersionMS, fixed->dwFileVersionLS).c_str());
  std::printf("fixed.ProductVersion=%s\n", version_text(fixed->dwProductVersionMS, fixed->dwProductVersionLS).c_str());
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length)) {
    return fail("VerQueryValueW of the translations", GetLastError());
  }
  const auto* translations = static_cast<const WORD*>(value);
  for (UINT at = 0; at + 1 < length / sizeof(WORD); at += 2) {
    // Eight hexadecimal digits and the terminating zero: 0x0409 and 0x04B0 give 040904B0, the name
    // of a string table.
    wchar_t table[9];
    swprintf(table, 9, L"%04X%04X", translations[at], translations[at + 1]);
    for (const wchar_t* name :
         {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"LegalCopyright", L"CompanyName"}) {
      const std::wstring query = std::wstring(L"\\StringFileInfo\\") + table + L"\\" + name;
      // A string the table lacks is no failure: its line is left out, and the reader of the output
      // sees it missing.
      if (VerQueryValueW(data.data(), query.c_str(), &value, &length)) {
        std::printf("%s.%s=%s\n", utf8_of(table).c_str(), utf8_of(name).c_str(),
                    utf8_of(static_cast<const wchar_t*>(value)).c_str());
      }
    }
  }
  return 0;
}

int print_shortcut(const wchar_t* file) {
  if (FAILED(CoInitialize(nullptr))) return fail("CoInitialize", GetLastError());
  IShellLinkW* link = nullptr;
  IPersistFile* persisted = nullptr;
  // From here each step runs only if those before it succeeded, so status keeps the first failure
  // and the clean-up below is reached either way.
  HRESULT status = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    reinterpret_cast<void**>(&link));
  // The same object seen through another interface: loading the file through persisted is what
  // fills link.
  if (SUCCEEDED(status)) status = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persisted));
  if (SUCCEEDED(status)) status = persisted->Load(file, STGM_READ);
  wchar_t target[MAX_PATH] = L"", arguments[MAX_PATH] = L"", folder[MAX_PATH] = L"";
  // SLGP_RAWPATH asks for the path as stored, with environment variables left unexpanded.
  if (SUCCEEDED(status)) status = link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
  if (SUCCEEDED(status)) status = link->GetArguments(arguments, MAX_PATH);
  if (SUCCEEDED(status)) status = link->GetWorkingDirectory(folder, MAX_PATH);
  // The interfaces must be released before CoUninitialize. The texts are already copied into local
  // arrays, so they can be printed afterwards.
  if (persisted != nullptr) persisted->Release();
  if (link != nullptr) link->Release();
  CoUninitialize();
  // The HRESULT is printed as an unsigned decimal: 0x80070002 appears as 2147942402.
  if (FAILED(status)) return fail("reading the shortcut", static_cast<DWORD>(status));
  std::printf("target=%s\narguments=%s\nfolder=%s\n", utf8_of(target).c_str(), utf8_of(arguments).c_str(),
              utf8_of(folder).c_str());
  return 0;
}

int hold(const wchar_t* file, const wchar_t* milliseconds) {
  // Leaving out FILE_SHARE_DELETE is what makes deleting or renaming the file fail while the
  // handle is open.
  const HANDLE held = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (held == INVALID_HANDLE_VALUE) return fail("CreateFileW", GetLastError());
  std::printf("held\n");
  // Output to a pipe is buffered; without the flush a waiting test would see the word only once
  // the hold is over.
  std::fflush(stdout);
  // Text that is no number reads as 0, which ends the hold at once.
  Sleep(static_cast<DWORD>(std::wcstoul(milliseconds, nullptr, 10)));
  CloseHandle(held);
  return 0;
}

}  // namespace

// Each command needs its exact number of arguments; anything else prints the usage and exits 2,
// which tells a wrong call from a refusal by Windows.
int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (argc == 2 && command == L"user") return print_user();
  if (argc == 3 && command == L"dacl") return print_dacl(argv[2]);
  if (argc == 3 && command == L"version") return print_version(argv[2]);
  if (argc == 3 && command == L"shortcut") return print_shortcut(argv[2]);
  if (argc == 4 && command == L"hold") return hold(argv[2], argv[3]);
  std::fprintf(stderr, "usage: file_facts user | dacl FILE | version FILE | shortcut LINK | hold FILE MS\n");
  return 2;
}
