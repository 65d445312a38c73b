#include "output/password_stream.h"

#include <algorithm>
#include <array>

#include "console/console_streams.h"
#include "os/secret_memory.h"
#include "output/output_texts.h"
#include "policy/char_classes.h"

namespace veltrane {

namespace {

// The password lines: gathers the password bytes into the chunk, ending each
// password with a line end, and holds the arrangement of the pool the next
// character reads from. Under class rules a password is held back until it
// holds as many of each class as they ask, and dropped when it ends short;
// the next password is then drawn as any next password would be.
struct password_lines {
  line_chunk chunk;
  std::uint32_t length;
  std::uint32_t column;
  wiped_string arrangement;
  wiped_string scratch;
  class_rules rules;                    // what each password must hold
  std::int64_t deficit;                 // the characters the current password still lacks
  std::array<std::int32_t, 4> held;     // its characters of each class so far
  std::array<std::uint8_t, 256> place;  // the place of each byte's class
  std::size_t password_start;           // where the current password begins in the chunk
  std::uint64_t accepted;               // passwords emitted
};

// Delivers what the chunk holds once that is `at_least` bytes, all but a
// password still held back.
bool spill(password_lines& lines, std::size_t at_least) {
  const std::size_t ready = lines.deficit == 0 ? lines.chunk.bytes.size() : lines.password_start;
  // What is delivered ends where the current password begins, or after it.
  if (ready >= at_least) lines.password_start = 0;
  return spill(lines.chunk, ready, at_least);
}

// Notes the classes of the characters just added at `from`.
void note_classes(password_lines& lines, std::size_t from) {
  const char* const end = lines.chunk.bytes.data() + lines.chunk.bytes.size();
  for (const char* at = lines.chunk.bytes.data() + from; at != end && lines.deficit != 0; ++at) {
    const int c = lines.place[static_cast<unsigned char>(*at)];
    if (lines.held[c]++ < lines.rules.at_least[c]) --lines.deficit;
  }
}

// Ends the current password: keeps it, or drops it when it falls short.
void end_password(password_lines& lines) {
  if (lines.deficit == 0) {
    lines.chunk.bytes.push_back('\n');
    ++lines.accepted;
  } else {
    lines.chunk.bytes.resize(lines.password_start);
  }
  lines.column = 0;
  lines.password_start = lines.chunk.bytes.size();
  lines.deficit = rules_length(lines.rules);
  lines.held = {};
}

// Emits the block's characters from the arrangement (the pool bytes in the
// order the block starts from), then carries it on to the next block's start.
bool emit_block(password_lines& lines, const block_of_draws& block) {
  const std::uint32_t* source = block.values.data();
  const std::uint32_t* const end = source + block.values.size();
  const char* const arrangement = lines.arrangement.data();
  wiped_vector<char>& chunk = lines.chunk.bytes;
  while (source != end) {
    // The rest of the block or of the password, whichever ends first.
    const std::size_t piece = std::min<std::size_t>(end - source, lines.length - lines.column);
    const std::size_t at = chunk.size();
    chunk.resize(at + piece);
    char* const out = chunk.data() + at;
    for (std::size_t i = 0; i < piece; ++i) out[i] = arrangement[source[i]];
    if (lines.deficit != 0) note_classes(lines, at);
    source += piece;
    lines.column += static_cast<std::uint32_t>(piece);
    if (lines.column == lines.length) end_password(lines);
    if (!spill(lines, output_chunk)) return false;
  }
  carry_arrangement(lines.arrangement, lines.scratch, block.composition.data());
  return true;
}

}  // namespace

unmeetable_rules::unmeetable_rules() : std::logic_error(unmeetable_rules_message()) {}

void require_meetable_rules(const std::string& pool, std::int32_t length, const class_rules& rules) {
  if (judge_rules(pool, length, rules).fault != rules_fault::none) throw unmeetable_rules();
}

bool stream_passwords(std::ostream& sink, const std::string& pool, std::int32_t length, std::int32_t count,
                      stream_shape shape, const class_rules& rules, const value_source& source) {
  require_meetable_rules(pool, length, rules);
  const wiped_string arrangement(pool.begin(), pool.end());
  password_lines lines{{sink, write_data},
                       length > 0 ? static_cast<std::uint32_t>(length) : 0,
                       0,
                       arrangement,
                       arrangement,
                       rules,
                       rules_length(rules),
                       {},
                       {},
                       0,
                       0};
  for (int byte = 0; byte < 256 && lines.deficit != 0; ++byte) {
    lines.place[byte] = static_cast<std::uint8_t>(place_of(class_of(static_cast<char>(byte))));
  }
  if (count <= 0) return spill(lines, 0);
  if (length <= 0) return write_empty_lines(lines.chunk, std::uint64_t(count));
  const line_draws draws{lines.length, static_cast<std::uint32_t>(pool.size())};
  const block_lines formatter{[&](const block_of_draws& block) { return emit_block(lines, block); },
                              [&] { return (std::uint64_t(count) - lines.accepted) * lines.length; }};
  return stream_blocks(draws, shape, formatter, source) && spill(lines, 0);
}

}  // namespace veltrane
