// The clipboard as a destination, with a stand-in for its tool on PATH that
// keeps what it is handed: what a pass copies, what it says, and what it
// refuses before it draws.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "console/exit_status.h"
#include "console/text_language.h"
#include "console_capture.h"
#include "output/deliver.h"
#include "output/passphrase_stream.h"
#include "output/write_passwords.h"
#include "pool/symbols.h"
#include "reference_passphrases.h"
#include "reference_passwords.h"
#include "scripted_random.h"

namespace veltrane {
namespace {

using veltrane_test::arbitrary_values;
using veltrane_test::script_random;
using veltrane_test::scripted_values_left;
using veltrane_test::with_console;

// An X11 session whose xclip is a script that keeps what it is handed in a
// file of its own and reads it back from there (or does what a test has it
// do); the environment as before once done.
class stand_in_clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/veltrane-clipboard-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    for (const char* name : {"PATH", "DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      saved_.emplace_back(name, value == nullptr ? nullptr : new std::string(value));
    }
    tool("if [ \"$3\" = -o ]; then /bin/cat '" + copied_file() + "'; else /bin/cat > '" + copied_file() + "'; fi");
    setenv("PATH", folder_.c_str(), 1);
    setenv("DISPLAY", ":99", 1);
    unsetenv("WAYLAND_DISPLAY");
    choose_text_language(text_language::english);
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value->c_str(), 1);
        delete value;
      }
    }
    std::filesystem::remove_all(folder_);
  }

  // The stand-in xclip, running `script` with the shell.
  void tool(const std::string& script) {
    const std::string file = folder_ + "/xclip";
    std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
    chmod(file.c_str(), 0755);
  }
  std::string copied_file() const { return folder_ + "/copied"; }
  std::string copied() const {
    std::ifstream in(copied_file(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : "(nothing copied)";
  }

  // A delivery to the clipboard, never cleared (no waiter: this test
  // program is not the one to start again).
  static delivery to_clipboard(bool command_line_run) {
    delivery where{clipboard_destination()};
    where.clear_after = 0;
    where.run_tells_failure = command_line_run;
    where.last_pass = command_line_run;
    where.report_on_standard_error = command_line_run;
    return where;
  }

  std::string folder_;
  std::vector<std::pair<const char*, std::string*>> saved_;
};

// Standard error into a string of its own while the object lives.
class error_capture {
 public:
  error_capture() : before_(std::cerr.rdbuf(error_.rdbuf())) {}
  ~error_capture() { std::cerr.rdbuf(before_); }
  error_capture(const error_capture&) = delete;
  error_capture& operator=(const error_capture&) = delete;
  std::string text() const { return error_.str(); }

 private:
  std::ostringstream error_;
  std::streambuf* before_;
};

// Runs `action` and returns what it wrote to standard output and standard
// error.
std::pair<std::string, std::string> shown_by(const std::function<void()>& action) {
  const error_capture error;
  const std::string output = with_console("", action);
  return {output, error.text()};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t k = 0; k < lines.size(); ++k) text += (k == 0 ? "" : "\n") + lines[k];
  return text;
}

TEST_F(stand_in_clipboard, copies_the_lines_joined_without_a_last_line_end_and_shows_none) {
  const std::string pool = alphanumerics() + symbol_list;
  for (const std::int32_t count : {1, 3}) {
    const std::vector<std::uint32_t> values = arbitrary_values(20 * std::size_t(count), 5 + count);
    script_random(values);
    outcome result = failed("not run");
    const auto [output, error] =
        shown_by([&] { result = write_passwords(to_clipboard(true), pool, 20, count, class_rules{}); });
    EXPECT_EQ(result.kind, outcome_kind::delivered);
    EXPECT_EQ(copied(), joined(veltrane_test::reference_passwords(pool, 20, count, values)));
    EXPECT_EQ(output, "");
    EXPECT_EQ(error, "Copied to the clipboard; it is not cleared.\n");
  }
}

TEST_F(stand_in_clipboard, copies_passphrases_as_the_utf8_text_they_are) {
  const std::vector<std::string> words = {"caf\xc3\xa9", "\xe3\x81\x82\xe3\x81\x8a", "plain", "\xf0\x9f\x8d\x8e"};
  const std::vector<std::uint32_t> values = arbitrary_values(4 * 2, 11);
  script_random(values);
  outcome result = failed("not run");
  const auto [output, error] = shown_by([&] { result = write_passphrases(to_clipboard(false), words, " ", "", 4, 2); });
  EXPECT_EQ(result.kind, outcome_kind::delivered);
  EXPECT_EQ(copied(), joined(veltrane_test::reference_passphrases(words, " ", 4, 2, values)));
  // The dialogue says it in place of the completion message.
  EXPECT_EQ(output, "Copied to the clipboard; it is not cleared.\n");
  EXPECT_EQ(error, "");
}

// A failing tool fails the pass with what failed: a command-line run tells
// it as it ends, the dialogue at once.
TEST_F(stand_in_clipboard, a_failing_tool_fails_the_pass_told_by_the_run_or_at_once) {
  tool("/bin/cat > /dev/null; exit 4");
  const std::string pool = alphanumerics();
  for (const bool command_line_run : {true, false}) {
    script_random(arbitrary_values(16, 3));
    outcome result = delivered();
    const auto [output, error] =
        shown_by([&] { result = write_passwords(to_clipboard(command_line_run), pool, 8, 2, class_rules{}); });
    EXPECT_EQ(result.kind, outcome_kind::failed) << command_line_run;
    EXPECT_EQ(result.reason, "xclip failed with exit status 4; nothing was copied.") << command_line_run;
    EXPECT_EQ(output, "") << command_line_run;
    EXPECT_EQ(error, command_line_run ? "" : "veltrane: " + result.reason + "\n") << command_line_run;
  }
}

TEST_F(stand_in_clipboard, no_clipboard_to_reach_is_told_before_anything_is_drawn) {
  unsetenv("DISPLAY");
  script_random({});
  outcome result = delivered();
  const auto [output, error] =
      shown_by([&] { result = write_passwords(to_clipboard(false), alphanumerics(), 8, 2, {}); });
  EXPECT_EQ(result.kind, outcome_kind::failed);
  EXPECT_EQ(result.reason, "--copy needs a display; WAYLAND_DISPLAY and DISPLAY are not set.");
  EXPECT_EQ(error, "veltrane: " + result.reason + "\n");
  EXPECT_EQ(copied(), "(nothing copied)");
}

TEST_F(stand_in_clipboard, refuses_what_it_cannot_copy_before_anything_is_drawn) {
  const std::vector<std::string> words = {std::string(1000, 'w'), "short"};
  const struct {
    const char* what;
    std::function<void()> pass;
    const char* refusal;
  } cases[] = {
      {"a byte outside ASCII", [&] { write_passwords(to_clipboard(true), alphanumerics() + "\xa3", 8, 1, {}); },
       "--copy copies text, and the pool holds bytes outside ASCII."},
      {"1 MiB and a byte", [&] { write_passwords(to_clipboard(true), alphanumerics(), 1, 524289, {}); },
       "--copy copies at most 1 MiB, and this job may come to more."},
      {"passphrases that may take more", [&] { write_passphrases(to_clipboard(false), words, "-", "", 105, 10); },
       "--copy copies at most 1 MiB, and this job may come to more."},
  };
  for (const auto& each : cases) {
    script_random({});
    try {
      shown_by(each.pass);
      ADD_FAILURE() << each.what << ": not refused";
    } catch (const usage_error& refusal) {
      EXPECT_STREQ(refusal.what(), each.refusal) << each.what;
    }
    EXPECT_EQ(copied(), "(nothing copied)") << each.what;
  }
  // Exactly 1 MiB is copied.
  script_random(arbitrary_values(16 * 61681, 1));
  EXPECT_EQ(shown_by([&] { write_passwords(to_clipboard(true), alphanumerics(), 16, 61681, {}); }).second,
            "Copied to the clipboard; it is not cleared.\n");
  EXPECT_EQ(copied().size(), std::size_t(1) << 20);
  EXPECT_EQ(scripted_values_left(), 0u);
}

}  // namespace
}  // namespace veltrane
