// Preloaded into a program under test (LD_PRELOAD): makes allocations fail inside one call of
// curses' resize_term, as when memory runs out partway through a resize. FAILING_RESIZE_CALL
// names the call (1 is the first); FAILING_RESIZE_AFTER is how many allocations inside it still
// succeed before every later one fails. The real functions are the next ones in the lookup
// order: the C library's, or a sanitizer's when the program is built with one.
#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

using Malloc = void* (*)(std::size_t);
using Calloc = void* (*)(std::size_t, std::size_t);
using Realloc = void* (*)(void*, std::size_t);
using Free = void (*)(void*);
using ResizeTerm = int (*)(int, int);

Malloc next_malloc = nullptr;
Calloc next_calloc = nullptr;
Realloc next_realloc = nullptr;
Free next_free = nullptr;

// dlsym may allocate while the real functions are being looked up: from here, never freed.
alignas(std::max_align_t) char bootstrap[4096];
std::size_t bootstrap_used = 0;
bool resolving = false;

void* from_bootstrap(std::size_t size) {
  constexpr std::size_t align = alignof(std::max_align_t);
  const std::size_t rounded = (size + align - 1) / align * align;
  if (bootstrap_used + rounded > sizeof bootstrap) return nullptr;
  void* block = bootstrap + bootstrap_used;
  bootstrap_used += rounded;
  return block;
}

bool in_bootstrap(const void* block) {
  const char* p = static_cast<const char*>(block);
  return p >= bootstrap && p < bootstrap + sizeof bootstrap;
}

void resolve() {
  if (next_free != nullptr || resolving) return;
  resolving = true;
  next_malloc = reinterpret_cast<Malloc>(dlsym(RTLD_NEXT, "malloc"));
  next_calloc = reinterpret_cast<Calloc>(dlsym(RTLD_NEXT, "calloc"));
  next_realloc = reinterpret_cast<Realloc>(dlsym(RTLD_NEXT, "realloc"));
  next_free = reinterpret_cast<Free>(dlsym(RTLD_NEXT, "free"));
  resolving = false;
}

int number_from(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

int resize_calls = 0;
bool failing = false;  // inside the resize_term call whose allocations fail
int allowed_left = 0;  // allocations that still succeed in it

// True when this allocation is to fail.
bool fails_now() {
  if (!failing) return false;
  if (allowed_left > 0) {
    --allowed_left;
    return false;
  }
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  resolve();
  if (next_malloc == nullptr) return from_bootstrap(size);
  return fails_now() ? nullptr : next_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  resolve();
  if (next_calloc == nullptr) {
    if (size != 0 && count > sizeof bootstrap / size) return nullptr;
    return from_bootstrap(count * size);  // static memory starts zeroed
  }
  return fails_now() ? nullptr : next_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  resolve();
  if (next_realloc == nullptr || in_bootstrap(block)) {
    void* moved = malloc(size);
    if (moved != nullptr && block != nullptr) {
      std::memcpy(
          moved, block,
          std::min<std::size_t>(size, bootstrap + sizeof bootstrap - static_cast<char*>(block)));
    }
    return moved;
  }
  return fails_now() ? nullptr : next_realloc(block, size);
}

void free(void* block) {
  if (block == nullptr || in_bootstrap(block)) return;
  resolve();
  if (next_free != nullptr) next_free(block);
}

int resize_term(int lines, int columns) {
  static const auto next = reinterpret_cast<ResizeTerm>(dlsym(RTLD_NEXT, "resize_term"));
  ++resize_calls;
  failing = resize_calls == number_from("FAILING_RESIZE_CALL", 0);
  allowed_left = number_from("FAILING_RESIZE_AFTER", 0);
  const int result = next(lines, columns);
  failing = false;
  return result;
}

}  // extern "C"
