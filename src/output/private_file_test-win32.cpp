/*
 * Checks how a Windows target is judged, how device names are recognised and where a name's folder
 * part ends. The judging cases hand judge_target made-up target_look values, so no such link, pipe
 * or locked file has to exist; the last test alone looks at a real file. Expected reasons come
 * from the same functions that supply the program's texts, so rewording a text does not break a
 * test.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/output_texts.h"
#include "output/private_file-win32.h"
#include "output/private_file.h"

namespace veltrane {
namespace {

// What judge_target does with what a handle told: "" when it takes the
// target, else the reason of its refusal or failure.
std::string judged(const target_look& look, const std::string& kept = std::string()) {
  try {
    judge_target(look, kept);
  } catch (const file_failure& failure) {
    // A refusal at another step fails the test, but its reason is still returned for the caller to
    // compare.
    EXPECT_EQ(failure.step(), file_step::open);
    return failure.what();
  }
  return std::string();
}

// The identity is made up: the cases built with it name no kept file to compare it with.
target_look opened(DWORD attributes, DWORD type = FILE_TYPE_DISK) {
  target_look look;
  look.attributes = attributes;
  look.type = type;
  look.identity = file_identity{7, 42};
  return look;
}

// The type stays FILE_TYPE_UNKNOWN and the identity zero, as there was no handle to ask.
target_look not_opened(DWORD error, DWORD attributes = INVALID_FILE_ATTRIBUTES) {
  target_look look;
  look.error = error;
  look.attributes = attributes;
  return look;
}

// Wine makes no reparse point (a symbolic link at the target is replaced
// there, and junctions cannot be made), so the refusal is driven here by
// what a handle to one tells.
TEST(private_file_win32, a_target_is_judged_by_what_its_handle_tells) {
  struct judgement {
    const char* what;
    target_look look;
    std::string reason;
  };
  // A link to a folder carries both attributes and must get the reparse point's reason, so that
  // check has to win over the directory's. A sharing violation is judged by the attributes where
  // they are known and is an error only without them. A missing file is a target that can be made,
  // while a missing folder is a failure.
  const std::vector<judgement> cases = {
      {"a symbolic link to a file", opened(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE),
       reparse_point_reason()},
      {"a junction or a link to a folder", opened(FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY),
       reparse_point_reason()},
      {"a reparse point held by another program",
       not_opened(ERROR_SHARING_VIOLATION, FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_ARCHIVE),
       reparse_point_reason()},
      {"a folder", opened(FILE_ATTRIBUTE_DIRECTORY), directory_reason()},
      {"a folder held by another program", not_opened(ERROR_SHARING_VIOLATION, FILE_ATTRIBUTE_DIRECTORY),
       directory_reason()},
      {"a device", opened(FILE_ATTRIBUTE_NORMAL, FILE_TYPE_CHAR), device_reason()},
      {"a pipe", opened(FILE_ATTRIBUTE_NORMAL, FILE_TYPE_PIPE), device_reason()},
      {"a file", opened(FILE_ATTRIBUTE_ARCHIVE), ""},
      {"a file held by another program", not_opened(ERROR_SHARING_VIOLATION, FILE_ATTRIBUTE_ARCHIVE), ""},
      {"no file", not_opened(ERROR_FILE_NOT_FOUND), ""},
      {"a folder that is not there", not_opened(ERROR_PATH_NOT_FOUND), system_reason(ERROR_PATH_NOT_FOUND)},
      {"a file that may not be looked at", not_opened(ERROR_ACCESS_DENIED), system_reason(ERROR_ACCESS_DENIED)},
      {"held, its attributes unknown", not_opened(ERROR_SHARING_VIOLATION), system_reason(ERROR_SHARING_VIOLATION)},
  };
  for (const judgement& c : cases) EXPECT_EQ(judged(c.look), c.reason) << c.what;
}

TEST(private_file_win32, a_device_name_is_refused_in_any_of_its_forms) {
  for (const wchar_t* name :
       {L"CON", L"con", L"CON:", L"con:stream", L"CON.", L"CON . .", L"nul ", L"Aux.txt", L"PRN", L"COM1", L"com9.log",
        L"LPT1", L"lpt9.txt.bak", L"COM\u00B9", L"lpt\u00B3.txt", L"CONIN$", L"conout$:", L"NUL  :x"}) {
    EXPECT_TRUE(is_device_name(name)) << std::wstring(name).size();
  }
  // Near misses: COM0 and COM10 lie outside 1 to 9, LPT lacks its digit, ".con" has nothing before
  // its dot, and U+00B4 comes right after the superscript three, U+00B3.
  for (const wchar_t* name : {L"CONSOLE", L"xCON", L"COM0", L"COM10", L"LPT", L"NULL.txt", L"con_", L".con", L"a",
                              L"passwords.txt", L"COM\u00B4"}) {
    EXPECT_FALSE(is_device_name(name)) << std::wstring(name).size();
  }
}

TEST(private_file_win32, the_folder_part_ends_at_a_separator_or_a_drive) {
  struct split {
    const wchar_t* name;
    std::size_t folder;
  };
  // A colon ends a folder only after a single drive letter, so "CON:" and "out.txt:stream" give 0.
  // In the share's name, "\\server\" takes 9 units and "share\" 6, which makes 15.
  for (const split& c : std::vector<split>{{L"out.txt", 0},
                                           {L"C:out.txt", 2},
                                           {L"C:\\out.txt", 3},
                                           {L"a\\b/out.txt", 4},
                                           {L"CON:", 0},
                                           {L"out.txt:stream", 0},
                                           {L"\\\\server\\share\\out.txt", 15},
                                           {L"C:", 2}}) {
    EXPECT_EQ(folder_length(c.name), c.folder) << std::wstring(c.name).size();
  }
}

TEST(private_file_win32, the_kept_file_is_refused_by_its_identity) {
  // The identity of a file that exists: this test program.
  wchar_t own[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, own, MAX_PATH), 0u);
  const target_look look = look_at_target(own);
  ASSERT_EQ(look.error, static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(look.type, static_cast<DWORD>(FILE_TYPE_DISK));
  // A UTF-16 unit takes at most three bytes in UTF-8, so four for each leave room to spare; the
  // length of -1 has the closing null converted too.
  char own_utf8[4 * MAX_PATH];
  ASSERT_GT(WideCharToMultiByte(CP_UTF8, 0, own, -1, own_utf8, sizeof own_utf8, nullptr, nullptr), 0);
  // The same look passes without a kept name, so the refusal that follows can only come from the
  // identity, reached once by the wide name and once by the UTF-8 argument.
  EXPECT_EQ(judged(look), "");
  EXPECT_EQ(judged(look, own_utf8), kept_file_failure(own_utf8).what());
}

}  // namespace
}  // namespace veltrane
