/*
 * Runs the program's pass loop inside the fuzzer's process and records what it did. run_session
 * swaps the buffers of the three standard streams for in-memory ones, runs run_passes in the
 * scratch folder, then puts folder and buffers back before it gathers the files left. The input
 * buffer reads the text of the output buffer, so it can tell which question is open and how much
 * has been written before it hands over the next byte.
 */
#include "console_session.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <streambuf>

#include "check.h"
#include "console/text_places.h"
#include "counter_random.h"
#include "front/front_texts.h"
#include "front/run_passes.h"
#include "output/destination.h"
#include "output/output_texts.h"

namespace veltrane_fuzz {

namespace {

// Collects everything written, unbuffered, so the input side sees it at once.
struct string_sink : std::streambuf {
  std::string text;
  // No put area is ever set, so a single character written to the stream arrives here at once
  // instead of waiting in a buffer.
  int_type overflow(int_type byte) override {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) text.push_back(traits_type::to_char_type(byte));
    return traits_type::not_eof(byte);
  }
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    text.append(bytes, static_cast<std::size_t>(count));
    return count;
  }
};

// The last line of the destination menu, with its line end.
std::string menu_end() {
  // Without a line break in the menu, rfind gives npos, and npos + 1 wraps to 0, so the whole menu
  // is taken.
  const std::string menu = veltrane::with_values(veltrane::destination_menu(), {{"file", veltrane::default_file_name}});
  return menu.substr(menu.rfind('\n') + 1) + "\n";
}

// What every banner begins with, before its version.
std::string banner_start() {
  const std::string banner = veltrane::banner();
  return banner.substr(0, banner.find("{version}"));
}

// Hands out `input` one byte at a time, ends early once the output passed
// the cap, and keeps destination names inside the scratch folder.
struct guarded_source : std::streambuf {
  guarded_source(const std::string& input, const std::string& output)
      : input(input), output(output), destination_menu_end(menu_end()) {}
  // Both references must outlive this buffer; output is the live text of the sink, not a copy.
  const std::string& input;
  const std::string& output;
  const std::string destination_menu_end;
  const std::string banner_head = banner_start();
  std::size_t next = 0;
  std::size_t passes = 0;
  std::size_t scanned = 0;
  std::string delivered;
  char current = 0;

  bool at_destination_question() const {
    // The size test comes first, since the subtraction below would wrap on a shorter output.
    return output.size() >= destination_menu_end.size() &&
           output.compare(output.size() - destination_menu_end.size(), destination_menu_end.size(),
                          destination_menu_end) == 0;
  }
  // Counts the banners written since the last look.
  std::size_t passes_begun() {
    for (std::size_t at = output.find(banner_head, scanned); at != std::string::npos;
         at = output.find(banner_head, at + 1)) {
      ++passes;
    }
    // Resumes at the first place where a banner head could still be incomplete. With a 5-byte head
    // and 20 bytes of output that is 16: a head ending at 20 began at 15 and is not counted twice.
    scanned = output.size() < banner_head.size() ? 0 : output.size() - banner_head.size() + 1;
    return passes;
  }
  int_type underflow() override {
    if (next == input.size() || output.size() > output_cap || passes_begun() > pass_cap) return traits_type::eof();
    current = input[next++];
    if (current == '/' && at_destination_question()) current = '_';
    delivered.push_back(current);
    // A get area of one byte brings every read back here, so the caps and the destination question
    // are checked against the output as it stands.
    setg(&current, &current, &current + 1);
    return traits_type::to_int_type(current);
  }
};

const std::filesystem::path& scratch_folder() {
  static const std::filesystem::path folder = [] {
    // mkdtemp writes the name it chose over the X's, so this must be a writable array.
    char name[] = "/tmp/veltrane-fuzz-XXXXXX";
    require(mkdtemp(name) != nullptr, "a scratch folder can be made");
    return std::filesystem::path(name);
  }();
  return folder;
}

}  // namespace

session_result run_session(const std::vector<std::string>& arguments, const std::string& input) {
  const std::filesystem::path& folder = scratch_folder();
  std::vector<std::string> words{"veltrane"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not change size from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  string_sink out;
  string_sink err;
  guarded_source in(input, out.text);
  std::streambuf* saved_in = std::cin.rdbuf(&in);
  std::streambuf* saved_out = std::cout.rdbuf(&out);
  std::streambuf* saved_err = std::cerr.rdbuf(&err);
  std::cin.clear();
  std::cout.clear();
  std::cerr.clear();
  // Only the run itself works in the scratch folder: libFuzzer names its
  // corpus and artifacts relative to where it started.
  const std::filesystem::path started_in = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  // Drops values drawn before this run, so that the call below returns this run's alone.
  take_values_handed_out();
  const int status = veltrane::run_passes(static_cast<int>(words.size()), argv.data());
  std::filesystem::current_path(started_in);
  std::cin.rdbuf(saved_in);
  std::cout.rdbuf(saved_out);
  std::cerr.rdbuf(saved_err);
  std::cin.clear();
  std::cout.clear();
  std::cerr.clear();

  session_result result{status, out.text, err.text, in.delivered, {}, {}, take_values_handed_out()};
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    result.files[name] = text.str();
    struct stat status_of_file {};
    require(stat(entry.path().c_str(), &status_of_file) == 0, "a file the run left can be examined");
    // The mask drops the file type bits, leaving 0600 for a regular file only its owner may read
    // and write.
    result.modes[name] = status_of_file.st_mode & 07777;
    std::filesystem::remove_all(entry.path());
  }
  return result;
}

}  // namespace veltrane_fuzz
