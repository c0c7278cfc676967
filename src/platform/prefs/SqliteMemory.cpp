// Size classes of powers of two and the halves between them, carved once from the arena and kept
// on free lists after that; no coalescing, since SQLite's requests repeat the same few sizes.
#include "platform/prefs/SqliteMemory.h"

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace ob {

namespace {

// A preference connection peaks at a few hundred KiB (pages, schema, prepared statements); the
// arena holds the game's connection and a few more with room to spare.
constexpr std::size_t kArenaBytes = std::size_t{4} << 20;
constexpr std::size_t kHeader = 16; // keeps every block 16-byte aligned
constexpr std::size_t kSmallest = 32;
constexpr int kClasses = 26; // 32 B .. 192 KiB
constexpr std::uint32_t kSystem = 0xffffffffu;

struct Header {
    std::uint32_t sizeClass;
    std::uint32_t unused;
    std::uint64_t systemBytes; // payload size of a block from the system allocator
};
static_assert(sizeof(Header) == kHeader);

alignas(16) unsigned char arena[kArenaBytes];
std::size_t arenaUsed = 0;
void* freeLists[kClasses] = {};
std::mutex lock;
std::atomic<std::uint64_t> systemCount{0};
bool installedInTime = false;

// Class c holds 32·2^(c/2) bytes, times 1.5 for odd c.
std::size_t classBytes(int c) {
    const std::size_t power = kSmallest << (c / 2);
    return c % 2 ? power + power / 2 : power;
}

int classFor(std::size_t bytes) {
    if (bytes <= kSmallest) return 0;
    const int power = std::bit_width(bytes - 1) - 1 - std::countr_zero(kSmallest); // 2^power·32 < bytes
    int c = 2 * power + 1;
    if (classBytes(c) < bytes) ++c;
    return c < kClasses ? c : -1;
}

Header* headerOf(void* payload) {
    return reinterpret_cast<Header*>(static_cast<unsigned char*>(payload) - kHeader);
}

void* fromSystem(std::size_t bytes) {
    systemCount.fetch_add(1, std::memory_order_relaxed);
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + bytes));
    if (!block) return nullptr;
    auto* header = reinterpret_cast<Header*>(block);
    header->sizeClass = kSystem;
    header->systemBytes = bytes;
    return block + kHeader;
}

void* allocate(int requested) {
    if (requested <= 0) return nullptr;
    const auto bytes = static_cast<std::size_t>(requested);
    const int c = classFor(bytes);
    if (c < 0) return fromSystem(bytes);
    std::lock_guard guard(lock);
    if (void* reused = freeLists[c]) {
        std::memcpy(&freeLists[c], reused, sizeof(void*));
        return reused;
    }
    const std::size_t block = kHeader + classBytes(c);
    if (kArenaBytes - arenaUsed < block) return fromSystem(bytes);
    auto* header = reinterpret_cast<Header*>(arena + arenaUsed);
    arenaUsed += block;
    header->sizeClass = static_cast<std::uint32_t>(c);
    header->systemBytes = 0;
    return reinterpret_cast<unsigned char*>(header) + kHeader;
}

void release(void* payload) {
    if (!payload) return;
    Header* header = headerOf(payload);
    if (header->sizeClass == kSystem) {
        std::free(header);
        return;
    }
    std::lock_guard guard(lock);
    std::memcpy(payload, &freeLists[header->sizeClass], sizeof(void*));
    freeLists[header->sizeClass] = payload;
}

int sizeOf(void* payload) {
    if (!payload) return 0;
    const Header* header = headerOf(payload);
    const std::size_t bytes =
        header->sizeClass == kSystem ? header->systemBytes : classBytes(header->sizeClass);
    return static_cast<int>(bytes);
}

void* resize(void* payload, int requested) {
    if (!payload) return allocate(requested);
    if (requested <= sizeOf(payload)) return payload;
    void* moved = allocate(requested);
    if (!moved) return nullptr;
    std::memcpy(moved, payload, static_cast<std::size_t>(sizeOf(payload)));
    release(payload);
    return moved;
}

int roundUp(int requested) {
    if (requested <= 0) return 0;
    const int c = classFor(static_cast<std::size_t>(requested));
    return c < 0 ? (requested + 15) & ~15 : static_cast<int>(classBytes(c));
}

int initialise(void*) {
    return SQLITE_OK;
}
void shutDown(void*) {}

} // namespace

void SqliteMemory::install() {
    static const bool done = [] {
        static const sqlite3_mem_methods methods = {allocate, release,    resize,   sizeOf,
                                                    roundUp,  initialise, shutDown, nullptr};
        installedInTime = sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
        // Pages one by one from the arena rather than a bulk block for twenty of them per
        // connection, which is larger than the arena's largest class.
        if (installedInTime) sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return true;
    }();
    (void)done;
}

bool SqliteMemory::installed() {
    return installedInTime;
}

std::uint64_t SqliteMemory::systemAllocations() {
    return systemCount.load(std::memory_order_relaxed);
}

} // namespace ob
