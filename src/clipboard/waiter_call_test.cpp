#include "clipboard/waiter_call.h"

#include <gtest/gtest.h>

#include "clipboard/clipboard.h"

namespace veltrane {
namespace {

TEST(waiter_call, is_read_back_from_the_arguments_it_is_started_with) {
  for (const waiter_call& call :
       {waiter_call{1, "xclip"}, waiter_call{45, "wl-copy"}, waiter_call{3600, "4294967295"}}) {
    const std::optional<waiter_call> read = read_waiter_call(waiter_arguments(call));
    ASSERT_TRUE(read) << call.seconds << " " << call.word;
    EXPECT_EQ(read->seconds, call.seconds);
    EXPECT_EQ(read->word, call.word);
  }
}

TEST(waiter_call, takes_nothing_out_of_its_shape) {
  const std::vector<std::string> cases[] = {
      {},
      {"--clipboard-waiter"},
      {"--clipboard-waiter", "45"},
      {"--clipboard-waiter", "45", "xclip", "more"},
      {"--clipboard-waiter=45", "xclip"},
      {"--clipboard-waiter", "0", "xclip"},
      {"--clipboard-waiter", "3601", "xclip"},
      {"--clipboard-waiter", "-5", "xclip"},
      {"--clipboard-waiter", "+5", "xclip"},
      {"--clipboard-waiter", " 5", "xclip"},
      {"--clipboard-waiter", "99999", "xclip"},
      {"--clipboard-waiter", "45", ""},
      {"--clipboard-waiter", "45", "x clip"},
      {"--clipboard-waiter", "45", "../xclip"},
      {"--clipboard-waiter", "45", std::string(33, 'x')},
      {"--copy", "45", "xclip"},
      {"20", "1", ""},
  };
  for (const std::vector<std::string>& arguments : cases) {
    EXPECT_FALSE(read_waiter_call(arguments)) << ::testing::PrintToString(arguments);
  }
}

TEST(is_clipboard_waiter, is_the_program_started_with_the_internal_argument_alone) {
  std::string program = "veltrane", internal = waiter_argument, seconds = "45", tool = "xclip", other = "20";
  char* waiter[] = {&program[0], &internal[0], &seconds[0], &tool[0]};
  char* passes[] = {&program[0], &other[0], &seconds[0], &tool[0]};
  EXPECT_TRUE(is_clipboard_waiter(4, waiter));
  EXPECT_FALSE(is_clipboard_waiter(3, waiter));
  EXPECT_FALSE(is_clipboard_waiter(4, passes));
  EXPECT_FALSE(is_clipboard_waiter(1, waiter));
}

}  // namespace
}  // namespace veltrane
