// The whole interactive run, driven by arbitrary standard-input bytes. The
// first byte chooses how many arguments (0 to 3) the program gets; each is
// taken from the following bytes up to a line end, the rest is the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console_session.h"
#include "dialogue_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltrane_fuzz;
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t argument_count = static_cast<unsigned char>(bytes[0]) % 4;
  std::size_t at = 1;
  std::vector<std::string> arguments;
  while (arguments.size() < argument_count) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    const std::string argument = bytes.substr(at, end - at);
    arguments.push_back(argument.substr(0, argument.find('\0')));  // as the C runtime hands it over
    at = std::min(end + 1, bytes.size());
  }
  // --lang chooses the texts' language for the rest of the process, which
  // every run here shares, and the session knows the destination question
  // by its texts in the language the run began with; so it is left out.
  if (names_a_language(arguments)) return -1;
  // A copy reaches the desktop and leaves its waiter; neither is modelled.
  if (names_the_clipboard(arguments)) return -1;
  const model_command command = model_command_line(arguments);
  // The run works in its scratch folder, which keeps typed names inside it;
  // a file named by --output with a '/' could be anywhere, so such inputs are
  // left out.
  if (command.output && command.output->find('/') != std::string::npos) return -1;
  if (runs_passes(command)) {
    // Only the built-in lists ja and en are modelled: a list file would have
    // to be made in the scratch folder and its reading modelled too, and a
    // name could be any file of the machine; the other lists' words are not
    // ASCII, whose capitals the model knows.
    if (command.words && list_in_use(command) != "ja" && list_in_use(command) != "en") return -1;
    // The model follows the password pass through the dialogue only.
    if (!command.words && settled_by_command_line(command)) return -1;
  }
  // Lengths and counts beyond the dialogue's own limits only make runs long.
  const std::int64_t limits[] = {100, 1000};
  const std::vector<std::string>& positional = command.positional;
  for (std::size_t k = 0; k < positional.size() && k < 2; ++k) {
    const std::optional<std::int64_t> value = reference_decimal(positional[k]);
    if (value && *value > limits[k]) return -1;
  }
  const session_result result = run_session(arguments, bytes.substr(at));
  check_session(arguments, result);
  return 0;
}
