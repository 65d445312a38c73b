#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace veltrane {

// The Shannon entropy, in bits, of one password of `length` characters, each
// drawn from the positions of `pool` alike (so a byte at two positions is
// twice as likely). With `every_class`, of the passwords that hold every
// class of the pool, each as likely against the others as before. 0 for a
// length below 1, and for a policy no password of that length meets.
double password_entropy(const std::string& pool, std::int32_t length, bool every_class);

// The entropy, in bits, of one passphrase of `length` words, each drawn from
// `words` distinct words alike: length x log2(words). 0 for a length below 1.
double passphrase_entropy(std::size_t words, std::int32_t length);

}  // namespace veltrane
