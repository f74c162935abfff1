#include "platform/StartupHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
// The head of the heap below its first whole huge page, held for the program's lifetime. Volatile,
// so that the compiler keeps the allocation nobody reads.
void *volatile g_head = nullptr;
// The same for the one thread that lays out its arena (prepareThisThread), with the block that
// reaches into its huge page.
void *volatile g_threadHead = nullptr;
void *volatile g_threadTail = nullptr;
} // namespace

void StartupHeap::prepare() {
    // Fixed thresholds: a window's 1.7 MB buffer comes from the heap, and freeing one keeps its
    // pages for the next (the allocator's own rule would raise the threshold after the first
    // such free anyway, but only after the buffer had been mapped and faulted in afresh).
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    void *volatile first = std::malloc(64); // the heap's first growth, by the pad above
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(first);
    const std::uintptr_t from = (at + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
    // Advised before anything touches the range: a huge page is only mapped where no page of
    // its 2 MB has been yet (setting the head aside writes the allocator's mark at its end).
    if (first && to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    if (first && from - at > 4096)
        g_head = std::malloc(from - at - 64);
    std::free(first);
    mallopt(M_TOP_PAD, 128 << 10); // later growth in the usual steps
}

// A thread's first allocation makes its arena: a heap reserved 64 MB wide and as far aligned, of
// which the allocator opens what it uses. The arena's second 2 MB becomes one huge page, which a
// thread starting alongside the main thread's start fills first: the arena's head before it is set
// aside, a block reaching across the whole 2 MB opens it untouched and is given back, and a small
// block held from just below it to just inside it makes the allocator write its mark there, the
// first touch, which maps the whole 2 MB at once.
void StartupHeap::prepareThisThread() {
    constexpr std::uintptr_t kArenaHeap = std::uintptr_t(64) << 20;
    constexpr std::uintptr_t kMargin = 12 << 10;
    void *volatile first = std::malloc(64);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(first);
    const std::uintptr_t from = (at & ~(kArenaHeap - 1)) + kHugePage;
    // Only in an arena of the thread's own, mapped above the main heap, which prepare() lays out.
    if (first && at > reinterpret_cast<std::uintptr_t>(sbrk(0)) && at + kMargin < from) {
        madvise(reinterpret_cast<void *>(from), kHugePage, MADV_HUGEPAGE);
        g_threadHead = std::malloc(from - at - kMargin);
        void *volatile reach = std::malloc(kHugePage + 4 * kMargin);
        std::free(reach);
        g_threadTail = std::malloc(2 * kMargin);
    }
    std::free(first);
}
