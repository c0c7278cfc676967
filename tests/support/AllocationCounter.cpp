// The counting allocator behind AllocationCounter. Every allocation of the program goes through
// malloc and its relatives in the end, the libraries' own (SQLite, Bullet, Mesa) included, so
// that is where counting happens: this program's malloc family stands in for the C library's
// and passes each call on. The replacement operator new takes its memory from that malloc, so
// it is counted once. Under AddressSanitizer, which owns malloc, its allocation hook counts.
#include "support/AllocationCounter.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <link.h>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define OB_COUNT_BY_SANITIZER_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OB_COUNT_BY_SANITIZER_HOOK 1
#endif
#endif

namespace ob::test {

namespace {
std::atomic<std::uint64_t> allocationCount{0};
std::atomic<std::uint64_t> byteCount{0};
std::atomic<std::uint64_t> setAsideCount{0};

// The code of the libraries set aside.
struct CodeRange {
    std::uintptr_t begin = 0, end = 0;
};
std::array<CodeRange, 16> setAsideRanges;
std::atomic<std::size_t> setAsideRangeCount{0};
thread_local bool insideCount = false;

// Whether the allocation being counted was asked for from inside a library set aside: one of the
// last few callers lies in its code. The libraries reach malloc through a helper or two of their
// own, and a sanitizer's hook sits a few frames further down.
bool fromSetAsideLibrary() {
    const std::size_t ranges = setAsideRangeCount.load(std::memory_order_acquire);
    if (ranges == 0 || insideCount) return false;
    insideCount = true; // backtrace may allocate the first time
    void* frames[12];
    const int depth = backtrace(frames, 12);
    insideCount = false;
    for (int i = 0; i < depth; ++i) {
        const auto at = reinterpret_cast<std::uintptr_t>(frames[i]);
        for (std::size_t r = 0; r < ranges; ++r)
            if (at >= setAsideRanges[r].begin && at < setAsideRanges[r].end) return true;
    }
    return false;
}

int addCodeRanges(dl_phdr_info* info, std::size_t, void* fragment) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, static_cast<const char*>(fragment))) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || !(header.p_flags & PF_X)) continue;
        const std::size_t n = setAsideRangeCount.load(std::memory_order_relaxed);
        if (n == setAsideRanges.size()) return 1;
        const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        setAsideRanges[n] = {begin, begin + header.p_memsz};
        setAsideRangeCount.store(n + 1, std::memory_order_release);
    }
    return 1;
}

void* allocate(std::size_t size) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) noexcept {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}

void* allocateOrThrow(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* p = allocateAligned(size, alignment)) return p;
    throw std::bad_alloc();
}
} // namespace

std::uint64_t AllocationCounter::allocations() {
    return allocationCount.load(std::memory_order_relaxed);
}
std::uint64_t AllocationCounter::allocatedBytes() {
    return byteCount.load(std::memory_order_relaxed);
}

bool AllocationCounter::setAsideLibrary(const char* fragment) {
    void* warm[1];
    backtrace(warm, 1); // loads what backtrace needs now, not inside a counted allocation
    return dl_iterate_phdr(addCodeRanges, const_cast<char*>(fragment)) != 0;
}

void AllocationCounter::endSetAside() {
    setAsideRangeCount.store(0, std::memory_order_release);
}

std::uint64_t AllocationCounter::setAside() {
    return setAsideCount.load(std::memory_order_relaxed);
}

void AllocationCounter::count(std::size_t bytes) {
    if (fromSetAsideLibrary()) {
        setAsideCount.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    byteCount.fetch_add(bytes, std::memory_order_relaxed);
}

} // namespace ob::test

#ifdef OB_COUNT_BY_SANITIZER_HOOK

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
}

namespace {
void countSanitizerAllocation(const volatile void*, std::size_t size) {
    ob::test::AllocationCounter::count(size);
}
// The sanitizer takes the pair or neither.
void ignoreSanitizerFree(const volatile void*) {}
const bool hooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(countSanitizerAllocation, ignoreSanitizerFree) != 0;
} // namespace

#else

// The C library's own entry points, which its public names forward to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);
}

namespace {
using ob::test::AllocationCounter;

bool isPowerOfTwo(std::size_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}
} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept {
    AllocationCounter::count(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    AllocationCounter::count(count * size);
    return __libc_calloc(count, size);
}

// Growing or shrinking a block may move it: one allocation either way. Freeing through
// realloc(p, 0) is not one.
void* realloc(void* memory, std::size_t size) noexcept {
    if (memory == nullptr || size != 0) AllocationCounter::count(size);
    return __libc_realloc(memory, size);
}

void* reallocarray(void* memory, std::size_t count, std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(memory, bytes);
}

void free(void* memory) noexcept {
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    AllocationCounter::count(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    AllocationCounter::count(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    AllocationCounter::count(size);
    void* block = __libc_memalign(alignment, size);
    if (!block && size != 0) return ENOMEM;
    *memory = block;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    AllocationCounter::count(size);
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    AllocationCounter::count(size);
    return __libc_pvalloc(size);
}

} // extern "C"

#endif

using ob::test::allocate;
using ob::test::allocateAligned;
using ob::test::allocateAlignedOrThrow;
using ob::test::allocateOrThrow;
void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAlignedOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAlignedOrThrow(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocateAligned(size, alignment);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
