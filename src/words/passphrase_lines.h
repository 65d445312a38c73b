#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "os/secret_memory.h"

namespace veltrane {

// Gathers passphrases into chunks for the sink: `length` words a line,
// joined by the separator, or by a character of `separator_characters` drawn
// for each place between two words when those are given. It holds the
// arrangement the next word is read from, the index vector's entries, each
// naming a word of the list: the identity at first, then carried on from
// block to block of walks; and the separators' arrangement likewise.
class passphrase_lines {
 public:
  passphrase_lines(std::ostream& sink, const std::vector<std::string>& words, std::string separator,
                   std::uint32_t length, std::string separator_characters = std::string());

  // Writes the words of a block of walks: the word named by the entry at
  // position sources[j] of the arrangement, for each j in order; then moves
  // the arrangement on through the block's composition (the entry at p is
  // then the one that stood at composition[p]). False once the sink fails.
  bool emit_block(const std::uint32_t* sources, std::size_t count, const std::uint32_t* composition);

  // The same for a block of words and drawn separators taken in turn (word,
  // separator, word, ...), each part with its sources and composition.
  bool emit_joined_block(const std::uint32_t* word_sources, std::size_t words, const std::uint32_t* word_composition,
                         const std::uint32_t* separator_sources, std::size_t separators,
                         const std::uint32_t* separator_composition);

  // Delivers what the chunk still holds; false when the sink fails.
  bool flush();

 private:
  bool spill(std::size_t at_least);
  static void move_on(wiped_vector<std::uint32_t>& arrangement, wiped_vector<std::uint32_t>& scratch,
                      const std::uint32_t* composition);

  std::ostream& sink_;
  const std::vector<std::string>& words_;
  const std::string separator_;
  const std::uint32_t length_;
  std::uint32_t column_ = 0;
  // Wiped when freed, as is all that tells the passphrases.
  wiped_vector<std::uint32_t> arrangement_;
  wiped_vector<std::uint32_t> scratch_;
  const std::string separator_characters_;
  std::uint32_t drawn_column_ = 0;  // words and separators written of the line
  wiped_vector<std::uint32_t> separator_arrangement_;
  wiped_vector<std::uint32_t> separator_scratch_;
  wiped_string chunk_;
};

}  // namespace veltrane
