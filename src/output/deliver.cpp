#include "output/deliver.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "console/console_streams.h"
#include "console/program_arguments.h"
#include "os/os_random.h"
#include "os/secret_memory.h"
#include "output/destination.h"
#include "output/output_texts.h"
#include "output/private_file.h"

namespace veltrane {

namespace {

// Runs `job` on `sink`; a random source that fails ends the run with the
// user's message.
bool run_job(const std::function<bool(std::ostream&)>& job, std::ostream& sink) {
  try {
    return job(sink);
  } catch (const random_source_failure&) {
    throw std::runtime_error(random_failure_message());
  }
}

// Ends the run for a file that failed: its name and what the system said.
[[noreturn]] void fail_with_file(const char* head, const std::string& name, int error_number) {
  std::string why = std::string(head) + "\"" + argument_in_texts(name) + "\"";
  if (error_number != 0) why += " (" + std::generic_category().message(error_number) + ")";
  throw std::runtime_error(why);
}

}  // namespace

std::string pick_destination(const std::string& output_file, bool command_line_run) {
  if (!output_file.empty()) return output_file;
  return command_line_run ? std::string(console_sentinel) : ask_destination();
}

std::int32_t deliver(const delivery& where, const std::function<bool(std::ostream&)>& job) {
  if (where.destination == console_sentinel) {
    const bool written = run_job(job, std::cout);
    // A failing flush is found again, and told, when the run ends.
    wipe_standard_output_buffer();
    return written ? 0 : 1;
  }
  prepare_private_file(where.destination, where.name);
  errno = 0;
  std::ofstream file = open_named_file(where.destination, where.name);
  if (!file.is_open()) {
    if (where.failure_ends_run) fail_with_file(file_open_error_head(), where.destination, errno);
    std::cout << open_failure_message() << std::flush;
    return 1;
  }
  errno = 0;
  const bool written = run_job(job, file);
  file.close();
  if (!written || file.fail()) {
    if (where.failure_ends_run) fail_with_file(file_write_error_head(), where.destination, errno);
    std::cout << write_failure_message() << std::flush;
    return 1;
  }
  if (!where.quiet) std::cout << completion_message() << std::endl;
  return 0;
}

}  // namespace veltrane
