#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace ob {

namespace {

// Bullet asks for its own alignment on top of the size, so the requests for one kind of object
// all fall in one class of 16 bytes. Larger blocks (arrays that grow) go straight to the heap.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64; // up to 1 KiB
constexpr std::size_t kHeader = 16; // keeps the class in front of the block, and the alignment

struct FreeBlock {
    FreeBlock* next;
};

// Plain data with no destructor, so that Bullet objects freed during program exit still find it.
std::array<FreeBlock*, kClasses> freeLists{};
std::size_t held = 0;

void* allocate(std::size_t size) {
    const std::size_t sizeClass = (size + kGranule - 1) / kGranule;
    if (sizeClass < kClasses) {
        if (FreeBlock* block = freeLists[sizeClass]) {
            freeLists[sizeClass] = block->next;
            --held;
            return block;
        }
    }
    const std::size_t rounded = sizeClass * kGranule;
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + (rounded > 0 ? rounded : kGranule)));
    if (!raw) return nullptr;
    *reinterpret_cast<std::size_t*>(raw) = sizeClass;
    return raw + kHeader;
}

void release(void* memory) {
    if (!memory) return;
    auto* raw = static_cast<unsigned char*>(memory) - kHeader;
    const std::size_t sizeClass = *reinterpret_cast<std::size_t*>(raw);
    if (sizeClass >= kClasses) {
        std::free(raw);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = freeLists[sizeClass];
    freeLists[sizeClass] = block;
    ++held;
}

} // namespace

bool BulletMemory::install() {
    btAlignedAllocSetCustom(allocate, release);
    return true;
}

std::size_t BulletMemory::heldBlocks() {
    return held;
}

} // namespace ob
