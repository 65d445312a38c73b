#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "output/block_writer.h"
#include "output/deliver.h"

namespace veltrane {

// Writes `count` passphrases of `length` words to `sink`, one a line, the
// words joined by `separator`. Every word is drawn as a character is: one
// OS random value seeds a fresh MT19937 that walks the whole index vector
// (one entry per word, carried on from word to word and passphrase to
// passphrase), and the entry at the pick position (the word's place in its
// passphrase, modulo the number of words) names the word. Where
// `separator_characters` are given, each separator is one of them drawn the
// same way over an index vector of its own (its pick position the
// separator's place among the passphrase's separators, modulo their
// number), the values taken as the passphrase is written: word, separator,
// word, ... `shape` comes from shape_for over the words as a pool. Returns
// false, after stopping the workers, once the sink fails.
bool stream_passphrases(std::ostream& sink, const std::vector<std::string>& words, const std::string& separator,
                        const std::string& separator_characters, std::int32_t length, std::int32_t count,
                        stream_shape shape);

// The same, delivered and reported as `where` says (see deliver), as
// write_passwords delivers passwords; 0 when delivered, otherwise 1.
std::int32_t write_passphrases(const delivery& where, const std::vector<std::string>& words,
                               const std::string& separator, const std::string& separator_characters,
                               std::int32_t length, std::int32_t count);

}  // namespace veltrane
