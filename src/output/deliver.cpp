#include "output/deliver.h"

#include <iostream>
#include <stdexcept>

#include "clipboard/clipboard.h"
#include "console/console_streams.h"
#include "console/console_texts.h"
#include "console/exit_status.h"
#include "console/program_message.h"
#include "console/text_places.h"
#include "os/os_random.h"
#include "os/secret_memory.h"
#include "output/clipboard_messages.h"
#include "output/clipboard_text.h"
#include "output/destination.h"
#include "output/output_texts.h"
#include "output/private_file.h"

namespace veltrane {

namespace {

// What a pass leaves behind it, wiped unless the run ends with it.
void wipe_what_the_pass_left(const delivery& where) {
  if (where.last_pass) return;
  // A failing flush is found again, and told, when the run ends.
  wipe_standard_output_buffer();
  wipe_stack_below();
}

// Runs `job` on `sink`; a random source that fails ends the run with the
// user's message.
bool run_write_job(const write_job& job, std::ostream& sink) {
  try {
    return job(sink);
  } catch (const random_source_failure&) {
    throw std::runtime_error(random_failure_message());
  }
}

// What failed, a text with the places {file} and, when the failure gives
// one, {reason}.
const char* failure_text(file_step step, bool with_reason) {
  switch (step) {
    case file_step::write:
      return with_reason ? file_write_error_why() : file_write_error();
    case file_step::replace:
      return with_reason ? file_replace_error_why() : file_replace_error();
    case file_step::create:
      return with_reason ? file_create_error_why() : file_create_error();
    case file_step::open:
      break;
  }
  return with_reason ? file_open_error_why() : file_open_error();
}

// Whether the destination is an answer whose double quote was not closed.
bool is_unclosed_answer(const delivery& where) {
  return where.name == name_source::answer && unclosed_quote(where.to.file, quoted_file_names());
}

// The name of the file of `where`, quoted as messages quote it: for an
// answer whose quote was not closed, what was typed after that quote.
std::string quoted_file(const delivery& where) {
  const std::string typed = is_unclosed_answer(where) ? where.to.file.substr(1) : where.to.file;
  return "\"" + file_name_in_texts(typed, where.name) + "\"";
}

// What failed, the file's name and the reason.
std::string failure_message(const delivery& where, const file_failure& failure) {
  const bool with_reason = *failure.what() != '\0';
  const std::string message = with_values(failure_text(failure.step(), with_reason),
                                          {{"file", quoted_file(where)}, {"reason", failure.what()}});
  // A new file that could not be removed is a message of its own, on the lines after.
  if (failure.left_behind().empty()) return message;
  return message + "\n" + program_message(failure.left_behind());
}

// A failure with its `message`; unless the caller tells it, the message on
// standard error at once, on a terminal a line of its own after what
// standard output holds.
outcome told_failure(const delivery& where, const std::string& message) {
  if (!where.run_tells_failure) {
    std::cout.flush();
    std::cerr << program_message(message) << std::endl;
  }
  return failed(message);
}

// A file that failed, with its message; unless the caller tells it, the
// reason on standard error, then the dialogue's message, which the finish
// question continues.
outcome report_file_failure(const delivery& where, const file_failure& failure) {
  const outcome result = told_failure(where, failure_message(where, failure));
  if (!where.run_tells_failure) {
    std::cout << (failure.step() == file_step::write ? write_failure_message() : open_failure_message()) << std::flush;
  }
  return result;
}

// The job's text for the clipboard, without the last line end.
wiped_string clipboard_text_of(const write_job& job) {
  wiped_string text;
  clipboard_text_buffer buffer(text, clipboard_limit + 1);
  std::ostream sink(&buffer);
  // Its size was checked before (refuse_what_cannot_be_copied).
  if (!run_write_job(job, sink)) throw std::logic_error("the text outgrew the clipboard's limit");
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

outcome deliver_to_clipboard(const delivery& where, const write_job& job) {
  try {
    check_clipboard();
    copy_to_clipboard(clipboard_text_of(job), where.clear_after);
  } catch (const clipboard_failure& failure) {
    wipe_what_the_pass_left(where);
    return told_failure(where, clipboard_failure_message(failure));
  }
  wipe_what_the_pass_left(where);
  if (where.quiet) return delivered();
  // On the command line a line of its own on standard error, which holds
  // the program's messages; in the dialogue the completion message's.
  if (where.report_on_standard_error) {
    std::cerr << wrapped(copied_message(where.clear_after)) << std::endl;
  } else {
    std::cout << dialogue_line(copied_message(where.clear_after)) << std::endl;
  }
  return delivered();
}

}  // namespace

void require_clipboard() {
  try {
    check_clipboard();
  } catch (const clipboard_failure& failure) {
    throw std::runtime_error(clipboard_failure_message(failure));
  }
}

void refuse_what_cannot_be_copied(const delivery& where, std::uint64_t bytes, const std::string& pool) {
  if (where.to.kind != destination_kind::clipboard) return;
  if (!is_ascii(pool)) throw usage_error(not_ascii_copy_message());
  if (bytes > clipboard_limit) throw usage_error(too_large_copy_message());
}

destination pick_destination(const std::string& output_file, run_mode mode) {
  if (!output_file.empty()) return file_destination(output_file);
  return mode == run_mode::command_line ? console_destination() : ask_destination();
}

std::string kept_file_refusal(const delivery& where) {
  if (where.to.kind != destination_kind::file || where.kept.empty() || !same_file(where.kept, where.to.file)) {
    return std::string();
  }
  return failure_message(where, kept_file_failure(where.kept));
}

outcome deliver(const delivery& where, const write_job& job) {
  if (where.to.kind == destination_kind::clipboard) return deliver_to_clipboard(where, job);
  if (where.to.kind == destination_kind::console) {
    const bool written = run_write_job(job, std::cout);
    wipe_what_the_pass_left(where);
    return written ? delivered() : failed(output_failure_message());
  }
  try {
    if (is_unclosed_answer(where)) throw file_failure(file_step::open, unclosed_quote_reason());
    private_file file(where.to.file, where.name, where.kept);
    if (!run_write_job(job, file.stream())) file.stream().setstate(std::ios::badbit);
    file.replace();
  } catch (const file_failure& failure) {
    wipe_what_the_pass_left(where);
    return report_file_failure(where, failure);
  }
  wipe_what_the_pass_left(where);
  if (!where.quiet)
    std::cout << dialogue_line(with_values(completion_message(), {{"file", quoted_file(where)}})) << std::endl;
  return delivered();
}

}  // namespace veltrane
