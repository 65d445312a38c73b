/*
 * Runs write_passwords end to end with scripted random values and compares the bytes that reach
 * the console or a file with an independent reference built from the same values. Tests of console
 * output go mostly through console_run, while file tests use a fixture that gives each test its
 * own directory and a known umask. The random script has to be set before each run, since a run
 * takes its values from it, and what is left afterwards shows how many were drawn. The file tests
 * also check what surrounds the content: permissions, leftover files, the message shown and the
 * outcome's reason.
 */
#include "output/write_passwords.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "console/console_texts.h"
#include "console/program_message.h"
#include "console/text_places.h"
#include "console_capture.h"
#include "output/output_texts.h"
#include "output/password_stream.h"
#include "pool/symbols.h"
#include "reference_passwords.h"
#include "scripted_random.h"

namespace veltrane {
namespace {

using veltrane_test::arbitrary_values;
using veltrane_test::as_lines;
using veltrane_test::reference_passwords;
using veltrane_test::script_random;
using veltrane_test::scripted_values_left;
using veltrane_test::with_console;

// Reads the file byte for byte, with no line-end translation. A file that is missing gives an
// empty string, just as an empty file does, so checks that expect "" need another check that the
// file exists.
std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes to the console with scripted random values and returns what it showed.
std::string console_run(const std::string& pool, std::int32_t length, std::int32_t count,
                        const std::vector<std::uint32_t>& values, outcome* result = nullptr) {
  // The script must be in place before the write starts, because the characters are drawn from it.
  script_random(values);
  // Starts as a failure so that a write that never ran cannot pass for a delivered one.
  outcome status = failed("not run");
  const std::string shown =
      with_console("", [&] { status = write_passwords(delivery{console_destination()}, pool, length, count); });
  if (result != nullptr) *result = status;
  return shown;
}

// Checks the generator the reference passwords rest on before anything is compared with them. The
// 10,000th output for the default seed 5489 is the value the C++ standard gives for std::mt19937.
// The 1,300 outputs after it pass two refills of the 624-word state (1,248 outputs), so the step
// from one block to the next is covered too.
TEST(mt19937_reference, matches_the_published_known_answer) {
  EXPECT_EQ(veltrane_test::mt19937_outputs(5489u, 10000).back(), 4123659995u);
  std::mt19937 engine(20261220u);
  const std::vector<std::uint32_t> ours = veltrane_test::mt19937_outputs(20261220u, 1300);
  for (std::uint32_t value : ours) ASSERT_EQ(value, engine());
}

TEST(write_passwords, draws_every_character_through_a_fresh_shuffle) {
  const std::string base = alphanumerics();
  // The cases vary the pool, from the plain alphanumerics to one with repeated and non-ASCII
  // bytes, and put lengths on both sides of the pool size, where the pick position has to start
  // over.
  const struct {
    std::string pool;
    std::int32_t length;
    std::int32_t count;
  } cases[] = {
      {base, 12, 5},
      {base + "#$", 12, 5},
      {base + symbol_list, 100, 3},
      {base, 100, 2},  // the pick position wraps after 62 characters
      {base + "!", 63, 2},
      {base, 1, 7},
      {base + base + base + "\xe0\x00\x7f", 40, 3},  // command-line pools may repeat bytes
      {base + std::string(300, '#'), 5, 2},
  };
  // Each case gets its own seed, so no two cases share a script, yet every run of the test repeats
  // the same values.
  std::uint64_t seed = 1;
  for (const auto& c : cases) {
    // One random value is needed per character: 12 characters times 5 passwords takes 60 values.
    // The multiplication is done in size_t.
    const std::size_t characters = std::size_t(c.length) * std::size_t(c.count);
    const std::vector<std::uint32_t> values = arbitrary_values(characters, seed++);
    outcome result = failed("not run");
    const std::string shown = console_run(c.pool, c.length, c.count, values, &result);
    EXPECT_EQ(shown, as_lines(reference_passwords(c.pool, c.length, c.count, values)))
        << "pool of " << c.pool.size() << ", length " << c.length;
    EXPECT_EQ(result.kind, outcome_kind::delivered);
    // Output that matches is not enough: a value left over would mean that the run drew fewer than
    // one per character.
    EXPECT_EQ(scripted_values_left(), 0u) << "one OS value per character";
  }
}

// A pool of `size` bytes: the base set, then the symbols, then further bytes
// (command-line pools may hold any bytes, repeats included).
std::string pool_of_size(std::size_t size) {
  std::string pool = alphanumerics() + symbol_list;
  // Bytes run 1, 8, 15 and so on, cut to one char. As 7 and 256 share no factor, 256 steps pass
  // before this sequence repeats itself, though its bytes may repeat ones already in the pool.
  for (std::size_t byte = 0; pool.size() < size; ++byte) pool.push_back(static_cast<char>(byte * 7 + 1));
  // Cuts the pool down when the starting text is already longer than asked, so a size of 1 or 3 is
  // just the first alphanumerics.
  pool.resize(size);
  return pool;
}

TEST(write_passwords, stays_exact_across_pool_sizes_lengths_counts_and_seed_batches) {
  // Lengths sit just below, at and just above the pool size (61, 62 and 63 for a pool of 62) to
  // catch errors where the pick position wraps. Of the large jobs, 128 times 128 makes 16,384
  // characters and 5 times 3,277 makes 16,385, one character more.
  const struct {
    std::size_t pool_size;
    std::int32_t length;
    std::int32_t count;
  } cases[] = {
      {1, 5, 3},
      {2, 9, 4},
      {3, 1, 9},
      {62, 61, 3},
      {62, 62, 3},
      {62, 63, 3},
      {70, 100, 4},
      {93, 9, 30},
      {94, 100, 5},
      {94, 94, 3},
      {94, 95, 3},
      {94, 7, 41},
      {95, 100, 2},
      {200, 30, 3},
      {200, 250, 2},
      {227, 100, 3},
      {228, 229, 2},
      {228, 100, 3},
      {229, 230, 2},
      {229, 50, 3},
      {300, 20, 5},
      {1000, 40, 3},
      {1000, 1001, 1},
      // more characters than one batch of seeds, ending on and off a batch
      {94, 128, 128},
      {94, 5, 3277},
      {94, 97, 211},
      {300, 97, 211},
  };
  std::uint64_t seed = 1000;
  for (const auto& c : cases) {
    const std::string pool = pool_of_size(c.pool_size);
    const std::vector<std::uint32_t> values = arbitrary_values(std::size_t(c.length) * std::size_t(c.count), seed++);
    outcome result = failed("not run");
    const std::string shown = console_run(pool, c.length, c.count, values, &result);
    EXPECT_EQ(shown, as_lines(reference_passwords(pool, c.length, c.count, values)))
        << "pool of " << pool.size() << ", length " << c.length << ", count " << c.count;
    EXPECT_EQ(result.kind, outcome_kind::delivered);
    EXPECT_EQ(scripted_values_left(), 0u) << "one OS value per character";
  }
}

// Tries each size in the range with 3 passwords of 45 characters, which takes 135 values. The size
// doubles as the seed, so each pool is shuffled by different values.
TEST(write_passwords, stays_exact_for_every_pool_size_from_62_to_94) {
  for (std::size_t size = 62; size <= 94; ++size) {
    const std::string pool = pool_of_size(size);
    const std::vector<std::uint32_t> values = arbitrary_values(45 * 3, size);
    EXPECT_EQ(console_run(pool, 45, 3, values), as_lines(reference_passwords(pool, 45, 3, values)))
        << "pool of " << size;
  }
}

// A length below one still gives one line end per password, while a count below one gives nothing.
// With both at INT32_MIN the product would be a large positive number, so the sign of each has to
// be tested before they are multiplied. The empty script holds no value to draw.
TEST(write_passwords, gives_empty_lines_or_nothing_for_lengths_and_counts_below_one) {
  EXPECT_EQ(console_run(alphanumerics(), 0, 3, {}), "\n\n\n");
  EXPECT_EQ(console_run(alphanumerics(), -4, 2, {}), "\n\n");
  EXPECT_EQ(console_run(alphanumerics(), 12, 0, {}), "");
  EXPECT_EQ(console_run(alphanumerics(), 12, -1, {}), "");
  EXPECT_EQ(console_run(alphanumerics(), INT32_MIN, INT32_MIN, {}), "");
}

TEST(write_passwords, reports_a_failing_random_source) {
  // Three values for four characters: the fourth draw finds the script used up. The error leaves
  // write_passwords as an exception, not as a failed outcome.
  script_random({1, 2, 3});
  EXPECT_THROW(with_console("", [] { write_passwords(delivery{console_destination()}, alphanumerics(), 4, 1); }),
               std::runtime_error);
}

// The empty pool is turned away before any output, so not even the five line ends appear.
TEST(write_passwords, draws_nothing_from_an_empty_pool) {
  script_random({});
  outcome result = failed("not run");
  EXPECT_EQ(with_console("", [&] { result = write_passwords(delivery{console_destination()}, "", 5, 5); }), "");
  EXPECT_EQ(result.kind, outcome_kind::failed);
}

TEST(write_passwords, keeps_to_every_class_when_asked) {
  // The added "#" brings in the fourth class. Four characters for four classes is the shortest
  // length the rules allow, so each password must hold exactly one of each, and many draws fall
  // short and are repeated.
  const std::string pool = alphanumerics() + "#";
  // Redrawn passwords use up values as well, so the script holds 12,800 values, enough for 3,200
  // tries at 4 characters each, or 80 per password on average. For the same reason no check is
  // made that the script ends up empty.
  const std::vector<std::uint32_t> values = arbitrary_values(4 * 40 * 80, 31);
  script_random(values);
  outcome result = failed("not run");
  const std::string shown = with_console(
      "", [&] { result = write_passwords(delivery{console_destination()}, pool, 4, 40, rules_for(pool, true, {})); });
  EXPECT_EQ(shown, as_lines(veltrane_test::reference_every_class_passwords(pool, 4, 40, values)));
  EXPECT_EQ(result.kind, outcome_kind::delivered);
}

// Gives each test an empty directory of its own and a fixed umask, and puts the old umask back
// afterwards, since the umask belongs to the whole process.
class write_passwords_file : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/veltrane-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    saved_umask_ = umask(022);
  }
  void TearDown() override {
    umask(saved_umask_);
    std::error_code failure;
    // The overload with an error code does not throw, so a cleanup that fails is reported as a
    // test failure on the next line.
    std::filesystem::remove_all(directory_, failure);
    EXPECT_FALSE(failure) << directory_ << ": " << failure.message();
  }
  std::string path(const std::string& name) const { return directory_ + "/" + name; }
  // The names in the directory, sorted.
  std::vector<std::string> names_in_directory() const {
    std::vector<std::string> names;
    DIR* folder = opendir(directory_.c_str());
    // A folder that did not open gives a null entry at once, so the loop ends and the list stays
    // empty.
    while (const dirent* entry = folder != nullptr ? readdir(folder) : nullptr) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    if (folder != nullptr) closedir(folder);
    // readdir promises no order, and the tests compare the whole list.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string directory_;
  mode_t saved_umask_ = 0;
};

// A file-size limit (RLIMIT_FSIZE) of this process while it lives.
class file_size_limit {
 public:
  // Lowers only the soft limit. The hard limit stays as it was, so the destructor may raise the
  // soft one again without privileges.
  explicit file_size_limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    // Linux raises SIGXFSZ for a write past this limit, and the write returns EFBIG only where
    // that signal does not end the process.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~file_size_limit() { setrlimit(RLIMIT_FSIZE, &before_); }
  // A copy would put the old limit back when it is destroyed, while the first object is still
  // meant to hold the lower one.
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  rlimit before_{};
};

mode_t permissions(const std::string& path) {
  struct stat status {};
  // A file that cannot be examined gives 07777, which matches none of the modes the tests expect,
  // so the comparison fails.
  if (stat(path.c_str(), &status) != 0) return 07777;
  // Drops the file type bits, which st_mode holds beside the permissions.
  return status.st_mode & 07777;
}

// What the console shows after a file has been written, unless the delivery is quiet.
const std::string completed = std::string(completion_message()) + "\n";

// The pool holds three classes, so the rules take 3 characters and a length of 2 cannot meet them.
// The check comes before the delivery starts, so the exception leaves the directory empty.
TEST_F(write_passwords_file, touches_no_file_for_rules_that_cannot_be_met) {
  script_random({});
  EXPECT_EQ(with_console("",
                         [&] {
                           EXPECT_THROW(write_passwords(delivery{file_destination(path("out.txt"))}, alphanumerics(), 2,
                                                        5, rules_for(alphanumerics(), true, {})),
                                        unmeetable_rules);
                         }),
            "");
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{}) << "no file was made, nor one beside it";
}

TEST_F(write_passwords_file, writes_the_passwords_and_reports_completion) {
  const std::vector<std::uint32_t> values = arbitrary_values(5 * 12, 99);
  script_random(values);
  outcome result = failed("not run");
  EXPECT_EQ(
      with_console(
          "", [&] { result = write_passwords(delivery{file_destination(path("out.txt"))}, alphanumerics(), 12, 5); }),
      completed);
  EXPECT_EQ(result.kind, outcome_kind::delivered);
  EXPECT_EQ(file_text(path("out.txt")), as_lines(reference_passwords(alphanumerics(), 12, 5, values)));
}

// 101,000 bytes: through the file's buffer and past it, byte for byte.
TEST_F(write_passwords_file, writes_a_large_job_whole) {
  const std::vector<std::uint32_t> values = arbitrary_values(100 * 1000, 17);
  script_random(values);
  outcome result = failed("not run");
  EXPECT_EQ(
      with_console(
          "",
          [&] { result = write_passwords(delivery{file_destination(path("big.txt"))}, alphanumerics(), 100, 1000); }),
      completed);
  EXPECT_EQ(result.kind, outcome_kind::delivered);
  EXPECT_EQ(file_text(path("big.txt")), as_lines(reference_passwords(alphanumerics(), 100, 1000, values)));
  // Only the destination may remain: the file written first has taken its name.
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{"big.txt"});
}

TEST_F(write_passwords_file, creates_new_files_for_the_owner_only_whatever_the_umask) {
  // A umask only takes bits away from the mode a file is created with: under 0277, a request for
  // 0600 would end as 0400. Expecting 0600 for every mask shows that the result does not hang on
  // it.
  for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077), mode_t(0277)}) {
    umask(mask);
    const std::string file = path("mask" + std::to_string(mask));
    // A length of 0 writes a single line end and draws nothing, so an empty script will do.
    script_random({});
    with_console("", [&] { write_passwords(delivery{file_destination(file)}, alphanumerics(), 0, 1); });
    EXPECT_EQ(permissions(file), mode_t(0600)) << "umask " << std::oct << mask;
  }
}

TEST_F(write_passwords_file, replaces_an_existing_file_by_a_new_private_one) {
  const std::string file = path("old.txt");
  // The old text is longer than the new, so any of it left behind would show in the comparison.
  // Its mode of 0640 must not carry over either.
  std::ofstream(file) << "an old secret that is much longer than the new content\n";
  chmod(file.c_str(), 0640);
  script_random({});
  EXPECT_EQ(with_console("", [&] { write_passwords(delivery{file_destination(file)}, alphanumerics(), 0, 2); }),
            completed);
  EXPECT_EQ(file_text(file), "\n\n");
  EXPECT_EQ(permissions(file), mode_t(0600));

  script_random({});
  // A count of 0 still replaces the file, with an empty one, and still reports completion.
  EXPECT_EQ(with_console("", [&] { write_passwords(delivery{file_destination(file)}, alphanumerics(), 8, 0); }),
            completed);
  EXPECT_EQ(file_text(file), "");
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{"old.txt"}) << "no new file left beside it";
}

TEST_F(write_passwords_file, reports_a_file_that_does_not_open_without_a_line_end) {
  // Three ways to fail at opening: a directory that does not exist, a name that is a directory,
  // and an empty name.
  for (const std::string& destination : {path("missing/out.txt"), directory_, std::string()}) {
    // Exactly the three values this job would need, so finding all three left proves that the file
    // is opened before anything is drawn.
    script_random({7, 7, 7});
    outcome result = failed("not run");
    EXPECT_EQ(
        with_console("",
                     [&] { result = write_passwords(delivery{file_destination(destination)}, alphanumerics(), 1, 3); }),
        open_failure_message())
        << destination;
    EXPECT_EQ(result.kind, outcome_kind::failed);
    EXPECT_NE(result.reason.find("\"" + destination + "\""), std::string::npos) << result.reason;
    EXPECT_EQ(scripted_values_left(), 3u) << "nothing is drawn";
  }
}

// A file-size limit of 4 KiB fails the write of 101 KB with EFBIG, as a
// full disk would; the old file stays as it was.
TEST_F(write_passwords_file, reports_a_failed_write_instead_of_completion_and_keeps_the_old_file) {
  const std::string file = path("old.txt");
  std::ofstream(file) << "the old content\n";
  script_random(arbitrary_values(100 * 1000, 5));
  outcome result = failed("not run");
  std::string shown;
  {
    // The limit holds for the whole process, so the block ends it as soon as the write is over,
    // before the checks run.
    const file_size_limit limit(4096);
    shown = with_console(
        "", [&] { result = write_passwords(delivery{file_destination(file)}, alphanumerics(), 100, 1000); });
  }
  EXPECT_EQ(shown, write_failure_message());
  EXPECT_EQ(result.kind, outcome_kind::failed);
  EXPECT_NE(result.reason.find("\"" + file + "\""), std::string::npos) << result.reason;
  // The failed job wrote to another file, so the old content survives, and that unfinished file
  // must be gone as well.
  EXPECT_EQ(file_text(file), "the old content\n");
  EXPECT_EQ(names_in_directory(), std::vector<std::string>{"old.txt"});
}

// The dialogue tells a failing file at once: the outcome's reason on
// standard error, its own message on standard output.
TEST_F(write_passwords_file, tells_the_reason_of_a_failure_in_the_dialogue_at_once) {
  script_random({});
  // Starts as delivered, so the check for a failure can only pass if the call set it.
  outcome result = delivered();
  std::ostringstream errors;
  // Sends std::cerr into a local buffer. It has to be put back before that buffer goes out of
  // scope, or later writes to std::cerr would use a destroyed object.
  std::streambuf* const saved = std::cerr.rdbuf(errors.rdbuf());
  const std::string shown = with_console("", [&] {
    result = write_passwords(delivery{file_destination(path("missing/out.txt"))}, alphanumerics(), 1, 3);
  });
  std::cerr.rdbuf(saved);
  EXPECT_EQ(result.kind, outcome_kind::failed);
  EXPECT_EQ(shown, open_failure_message());
  EXPECT_EQ(errors.str(), program_message(result.reason) + "\n");
  EXPECT_NE(result.reason.find(path("missing/out.txt")), std::string::npos) << result.reason;
}

TEST(write_passwords, fails_with_standard_output_that_cannot_be_written) {
  script_random(arbitrary_values(8 * 3, 2));
  outcome result = delivered();
  with_console("", [&] {
    // With badbit set, each write to std::cout fails. The flag is cleared inside the same lambda
    // so that the stream works again for whatever follows.
    std::cout.setstate(std::ios::badbit);
    result = write_passwords(delivery{console_destination()}, alphanumerics(), 8, 3);
    std::cout.clear();
  });
  EXPECT_EQ(result.kind, outcome_kind::failed);
  EXPECT_EQ(result.reason, output_failure_message());
}

TEST_F(write_passwords_file, quiet_leaves_out_the_completion_message_only) {
  const std::vector<std::uint32_t> values = arbitrary_values(3 * 10, 41);
  script_random(values);
  outcome result = failed("not run");
  // The first true asks for quiet: no completion message is shown, but the file and its
  // permissions are the same as in a run that is not quiet.
  const delivery quiet{file_destination(path("quiet.txt")), true, true};
  EXPECT_EQ(with_console("", [&] { result = write_passwords(quiet, alphanumerics(), 10, 3, class_rules{}); }), "");
  EXPECT_EQ(result.kind, outcome_kind::delivered);
  EXPECT_EQ(file_text(path("quiet.txt")), as_lines(reference_passwords(alphanumerics(), 10, 3, values)));
  EXPECT_EQ(permissions(path("quiet.txt")), mode_t(0600));
}

// A file that fails a run the command line settles is left to the run to
// tell, with a message that names the file and why: nothing is shown.
TEST_F(write_passwords_file, a_failing_file_ends_a_command_line_run_naming_the_file_and_the_reason) {
  // Three cases fail on opening and one on writing, and each pairs the message it should give with
  // the reason to be filled in. The texts in quotes are the system's own for ENOENT and EFBIG.
  const struct {
    std::string name;
    const char* failed;
    std::string reason;
  } cases[] = {
      {path("missing/out.txt"), file_open_error_why(), "No such file or directory"},
      {directory_, file_open_error_why(), directory_reason()},
      {"/dev/null", file_open_error_why(), device_reason()},
      {path("big.txt"), file_write_error_why(), "File too large"},
  };
  for (const auto& c : cases) {
    // Each case gets a full script, though only the last one gets as far as writing.
    script_random(arbitrary_values(100 * 1000, 6));
    outcome result = delivered();
    // 4,096 bytes are far less than the 101,000 the job makes, so big.txt opens but cannot be
    // completed. The limit ends with each pass of the loop.
    const file_size_limit limit(4096);
    const std::string shown = with_console("", [&] {
      result =
          write_passwords(delivery{file_destination(c.name), true, false}, alphanumerics(), 100, 1000, class_rules{});
    });
    EXPECT_EQ(shown, "") << c.name;
    EXPECT_EQ(result.kind, outcome_kind::failed) << c.name;
    EXPECT_EQ(result.reason, with_values(c.failed, {{"file", "\"" + c.name + "\""}, {"reason", c.reason}})) << c.name;
  }
}

}  // namespace
}  // namespace veltrane
