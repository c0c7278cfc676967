#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <array>
#include <cstdlib>
#include <new>

namespace ob {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kBuckets = 32; // frames up to 2 KiB are recycled

struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kBuckets> freeLists{};

std::size_t bucketOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

// Frames waiting from the start in the small buckets, where the game's routines fall (up to four
// of one size run at once in long autoplay), so that a kind of routine started for the first
// time in play (the first reload, the first lost life) does not reach the heap either.
constexpr std::size_t kSeededBuckets = 8; // up to 512 bytes
constexpr int kSeededFrames = 16;

bool seedFreeLists() {
    for (std::size_t bucket = 0; bucket < kSeededBuckets; ++bucket)
        for (int i = 0; i < kSeededFrames; ++i) {
            auto* block = static_cast<FreeBlock*>(::operator new((bucket + 1) * kGranule));
            block->next = freeLists[bucket];
            freeLists[bucket] = block;
        }
    return true;
}
const bool freeListsSeeded = seedFreeLists();
} // namespace

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::error("A routine threw an exception; the game's routines must not throw.");
    std::abort();
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) noexcept {
    wait = Wait::Scaled;
    wakeAt = Time::preciseTime() + static_cast<double>(w.seconds);
    suspendedFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) noexcept {
    wait = Wait::Real;
    wakeAt = Time::preciseRealtime() + static_cast<double>(w.seconds);
    suspendedFrame = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) noexcept {
    wait = Wait::Frame;
    suspendedFrame = Time::frameCount();
    return {};
}

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t bucket = bucketOf(size);
    if (bucket >= kBuckets) return ::operator new(size);
    if (FreeBlock* block = freeLists[bucket]) {
        freeLists[bucket] = block->next;
        return block;
    }
    return ::operator new((bucket + 1) * kGranule);
}

void Routine::promise_type::operator delete(void* pointer, std::size_t size) noexcept {
    const std::size_t bucket = bucketOf(size);
    if (bucket >= kBuckets) {
        ::operator delete(pointer);
        return;
    }
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = freeLists[bucket];
    freeLists[bucket] = block;
}

} // namespace ob
