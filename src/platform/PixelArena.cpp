/*
 * Packs the pixels of many 32-bit images into one anonymous memory mapping aligned for large
 * pages. A caller sizes the block up front, then passes each image through hold(), which claims a
 * range by advancing a shared atomic offset and copies the rows there. Ranges are not reused; the
 * mapping goes when the last owner, arena pointer or held image, lets go.
 */
#include "platform/PixelArena.h"

#include <QColorSpace>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace {
constexpr std::size_t kLargePage = std::size_t(2) << 20;
// Below two large pages a block gains little over the allocator's own memory.
constexpr std::size_t kSmallest = 2 * kLargePage;

void release(void *info) { delete static_cast<std::shared_ptr<PixelArena> *>(info); }
} // namespace

std::size_t PixelArena::bytesFor(int width, int height) {
    if (width <= 0 || height <= 0)
        return 0;
    return std::size_t(width) * 4 * std::size_t(height);
}

std::shared_ptr<PixelArena> PixelArena::create(std::size_t bytes) {
    if (bytes < kSmallest || bytes > (std::size_t(1) << 40))
        return nullptr;
    // Rounds up to whole large pages: 5 MiB gives a length of 6 MiB and a mapping of 8 MiB.
    const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    // One large page more than needed, so that the block can start on a large page's edge.
    const std::size_t mapped = length + kLargePage;
    void *raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (at + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    auto *start = reinterpret_cast<unsigned char *>(aligned);
    ::madvise(start, length, MADV_HUGEPAGE); // a hint: ordinary pages without it
    return std::shared_ptr<PixelArena>(new PixelArena(start, length, mapped, static_cast<unsigned char *>(raw)));
}

PixelArena::PixelArena(unsigned char *start, std::size_t length, std::size_t mapped, unsigned char *mapping)
    : start_(start), length_(length), mapped_(mapped), mapping_(mapping) {}

// Unmaps from the address mmap gave, since start_ may lie further in.
PixelArena::~PixelArena() { ::munmap(mapping_, mapped_); }

QImage PixelArena::hold(const QImage &image) {
    if (image.isNull() || image.depth() != 32)
        return image;
    const std::size_t perLine = std::size_t(image.width()) * 4;
    const std::size_t bytes = bytesFor(image.width(), image.height());
    // Each picture starts on a 16-byte edge, as the allocator would give it.
    const std::size_t room = (bytes + 15) & ~std::size_t(15);
    std::size_t offset = used_.load(std::memory_order_relaxed);
    do {
        // Subtracting keeps the test from wrapping. A failed exchange reloads offset, so the room
        // is checked again before each try.
        if (offset > length_ || room > length_ - offset)
            return image;
    } while (!used_.compare_exchange_weak(offset, offset + room, std::memory_order_relaxed));
    unsigned char *pixels = start_ + offset;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + std::size_t(y) * perLine, image.constScanLine(y), perLine);
    // This heap-held reference keeps the arena mapped until Qt calls release() with the last image
    // sharing these pixels.
    auto *keep = new std::shared_ptr<PixelArena>(shared_from_this());
    QImage held(pixels, image.width(), image.height(), qsizetype(perLine), image.format(), release, keep);
    if (held.isNull()) {
        delete keep;
        return image;
    }
    // The constructor takes only pixels, size and format, so the rest is copied over.
    held.setDotsPerMeterX(image.dotsPerMeterX());
    held.setDotsPerMeterY(image.dotsPerMeterY());
    held.setOffset(image.offset());
    held.setColorSpace(image.colorSpace());
    for (const QString &key : image.textKeys())
        held.setText(key, image.text(key));
    return held;
}
