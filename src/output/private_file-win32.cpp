#include <windows.h>
#include <sddl.h>

#include <vector>

#include "console/wide_file_name-win32.h"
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

}  // namespace

// The DACL is the new file's from its creation on, so there is no moment in
// which others could open it. A file system without ACLs creates the file
// without it.
void prepare_private_file(std::string path, name_source source) {
  const std::wstring user_sid = current_user_sid();
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (user_sid.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                              private_dacl(user_sid).c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
    return;
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
  const HANDLE file = CreateFileW(wide_file_name(path, source).c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  LocalFree(descriptor);
}

}  // namespace veltrane
