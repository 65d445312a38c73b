#include "os/vdso_getrandom-posix.h"

#include <dlfcn.h>
#include <elf.h>
#include <gnu/lib-names.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "os/secret_memory.h"

namespace veltrane {
namespace {

// ssize_t vgetrandom(void* buffer, size_t length, unsigned flags,
//                    void* state, size_t state_size)
// returns the bytes filled or minus an errno, like the raw system call. Asked
// with no buffer and a state size of ~0, it describes the state it wants.
typedef ssize_t (*vgetrandom_entry)(void*, std::size_t, unsigned int, void*, std::size_t);

struct vgetrandom_params {
  std::uint32_t state_size;
  std::uint32_t mmap_prot;
  std::uint32_t mmap_flags;
  std::uint32_t reserved[13];
};

struct vdso_generator {
  vgetrandom_entry entry = nullptr;
  vgetrandom_params params{};
};

// The address of `name` in the vDSO's dynamic symbol table, or null.
void* vdso_symbol(const char* name) {
  const auto base = reinterpret_cast<const char*>(getauxval(AT_SYSINFO_EHDR));
  if (base == nullptr) return nullptr;
  const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(base);
  const auto* segments = reinterpret_cast<const ElfW(Phdr)*>(base + header->e_phoff);
  std::intptr_t load_bias = 0;
  bool loaded = false;
  const ElfW(Dyn)* dynamic = nullptr;
  for (std::size_t i = 0; i < header->e_phnum; ++i) {
    if (segments[i].p_type == PT_LOAD && !loaded) {
      load_bias = reinterpret_cast<std::intptr_t>(base) + static_cast<std::intptr_t>(segments[i].p_offset) -
                  static_cast<std::intptr_t>(segments[i].p_vaddr);
      loaded = true;
    }
    if (segments[i].p_type == PT_DYNAMIC) dynamic = reinterpret_cast<const ElfW(Dyn)*>(base + segments[i].p_offset);
  }
  if (!loaded || dynamic == nullptr) return nullptr;
  const ElfW(Sym)* symbols = nullptr;
  const char* strings = nullptr;
  const ElfW(Word)* hash = nullptr;
  for (; dynamic->d_tag != DT_NULL; ++dynamic) {
    const auto at = reinterpret_cast<const char*>(dynamic->d_un.d_ptr + load_bias);
    if (dynamic->d_tag == DT_SYMTAB) symbols = reinterpret_cast<const ElfW(Sym)*>(at);
    if (dynamic->d_tag == DT_STRTAB) strings = at;
    if (dynamic->d_tag == DT_HASH) hash = reinterpret_cast<const ElfW(Word)*>(at);
  }
  if (symbols == nullptr || strings == nullptr || hash == nullptr) return nullptr;
  // The second word of a SysV hash table is the number of symbols.
  for (ElfW(Word) i = 0; i < hash[1]; ++i) {
    const ElfW(Sym)& symbol = symbols[i];
    if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_TYPE(symbol.st_info) == STT_FUNC &&
        std::strcmp(strings + symbol.st_name, name) == 0) {
      return reinterpret_cast<void*>(load_bias + static_cast<std::intptr_t>(symbol.st_value));
    }
  }
  return nullptr;
}

bool looks_up_the_libraries_getrandom() {
  void* const library = dlopen(LIBC_SO, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return false;
  void* const own = dlsym(library, "getrandom");
  dlclose(library);
  return own != nullptr && own == dlsym(RTLD_DEFAULT, "getrandom");
}

vdso_generator find_generator() {
  vdso_generator found;
  if (!getrandom_is_the_libraries()) return found;
  void* entry = vdso_symbol("__vdso_getrandom");
  if (entry == nullptr) entry = vdso_symbol("__kernel_getrandom");
  if (entry == nullptr) return found;
  const auto candidate = reinterpret_cast<vgetrandom_entry>(entry);
  if (candidate(nullptr, 0, 0, &found.params, ~std::size_t(0)) != 0 || found.params.state_size == 0) return found;
  found.entry = candidate;
  return found;
}

const vdso_generator& generator() {
  static const vdso_generator chosen = find_generator();
  return chosen;
}

// One thread's generator state, in memory mapped the way the kernel asks
// (kept out of swap and core dumps, wiped on fork), and wiped when the thread
// ends.
class thread_state {
 public:
  thread_state() {
    const vdso_generator& from = generator();
    if (from.entry == nullptr) return;
    size_ = from.params.state_size;
    void* mapped =
        mmap(nullptr, size_, static_cast<int>(from.params.mmap_prot), static_cast<int>(from.params.mmap_flags), -1, 0);
    if (mapped != MAP_FAILED) state_ = mapped;
  }
  ~thread_state() {
    if (state_ == nullptr) return;
    wipe_memory(state_, size_);
    munmap(state_, size_);
  }
  thread_state(const thread_state&) = delete;
  thread_state& operator=(const thread_state&) = delete;

  void* state() const { return state_; }
  std::size_t size() const { return size_; }

 private:
  void* state_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace

bool getrandom_is_the_libraries() {
  static const bool own = looks_up_the_libraries_getrandom();
  return own;
}

ssize_t kernel_getrandom(void* buffer, std::size_t length) {
  // A short request goes to the system call: for the few bytes of a small
  // job, finding the entry and mapping a state cost more than they save.
  constexpr std::size_t shortest_through_vdso = 1024;
  if (length < shortest_through_vdso) return getrandom(buffer, length, 0);
  static thread_local const thread_state own;
  if (own.state() == nullptr) return getrandom(buffer, length, 0);
  const ssize_t got = generator().entry(buffer, length, 0, own.state(), own.size());
  if (got >= 0) return got;
  errno = static_cast<int>(-got);
  return -1;
}

}  // namespace veltrane
