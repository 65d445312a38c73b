#include "output/private_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace veltrane {
namespace {

TEST(temporary_name, a_base_that_fits_is_kept_whole) {
  EXPECT_EQ(temporary_name(std::string("out.txt"), "abc123", 255), ".out.txt.veltrane-abc123");
  EXPECT_EQ(temporary_name(std::wstring(L"out.txt"), "abc123", 255), L".out.txt.veltrane-abc123");
  // Exactly at the limit: 1 + 238 + 10 + 6 units.
  const std::string base(238, 'b');
  EXPECT_EQ(temporary_name(base, "abc123", 255), "." + base + ".veltrane-abc123");
}

TEST(temporary_name, a_long_base_is_cut_to_the_limit) {
  // Every length a folder takes, up to the longest name itself.
  for (std::size_t length : {239u, 240u, 250u, 254u, 255u}) {
    const std::string name = temporary_name(std::string(length, 'n'), "abc123", 255);
    EXPECT_EQ(name.size(), 255u) << length;
    EXPECT_EQ(name, "." + std::string(238, 'n') + ".veltrane-abc123") << length;
    const std::wstring wide = temporary_name(std::wstring(length, L'n'), "abc123", 255);
    EXPECT_EQ(wide.size(), 255u) << length;
  }
}

TEST(temporary_name, a_base_is_never_cut_inside_a_character) {
  // "あ" is three bytes of UTF-8: 80 of them are 240 bytes, two over the 238
  // that fit, so the cut falls inside the 80th and leaves 79 whole.
  std::string kana;
  for (int k = 0; k < 80; ++k) kana += "\xE3\x81\x82";
  const std::string name = temporary_name(kana, "abc123", 255);
  EXPECT_EQ(name, "." + kana.substr(0, 79 * 3) + ".veltrane-abc123");
  // A character outside the Basic Multilingual Plane is two UTF-16 units:
  // after 237 letters the pair that would end at unit 239 is left out whole.
  const std::wstring wide = std::wstring(237, L'w') + L"\xD83D\xDE00" + L"tail";
  EXPECT_EQ(temporary_name(wide, "abc123", 255), L"." + std::wstring(237, L'w') + L".veltrane-abc123");
  // One letter fewer, and the pair fits.
  const std::wstring fits = std::wstring(236, L'w') + L"\xD83D\xDE00" + L"tail";
  EXPECT_EQ(temporary_name(fits, "abc123", 255), L"." + fits.substr(0, 238) + L".veltrane-abc123");
}

TEST(name_suffix, six_characters_of_the_names_alphabet_differing_by_attempt) {
  for (const bool ignore_case : {false, true}) {
    std::set<std::string> seen;
    bool upper_seen = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string suffix = name_suffix(12345, attempt, ignore_case);
      ASSERT_EQ(suffix.size(), name_suffix_length);
      for (const char c : suffix) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (!ignore_case && c >= 'A' && c <= 'Z'))
            << suffix;
        upper_seen = upper_seen || (c >= 'A' && c <= 'Z');
      }
      seen.insert(suffix);
    }
    EXPECT_EQ(seen.size(), 100u) << "no two attempts alike";
    EXPECT_EQ(upper_seen, !ignore_case);
    EXPECT_NE(name_suffix(12345, 0, ignore_case), name_suffix(12346, 0, ignore_case));
  }
}

TEST(same_file, two_names_of_one_file_and_of_two) {
  const std::string folder = ::testing::TempDir();
  EXPECT_TRUE(same_file(folder, folder + "/."));
  EXPECT_FALSE(same_file(folder, folder + "/.."));
  EXPECT_FALSE(same_file(folder + "/no such file", folder + "/no such file"));
}

}  // namespace
}  // namespace veltrane
