#pragma once
// One block of memory that holds the pixels of many pictures decoded together (a document's),
// laid on large pages where the system has them. Each small picture given memory of its own
// touches fresh pages, and the first touch of a page costs the system a fault and the clearing
// of that page: for thousands of small pictures that is most of the time a read takes.
#include <QImage>
#include <atomic>
#include <cstddef>
#include <memory>

class PixelArena : public std::enable_shared_from_this<PixelArena> {
  public:
    // Room for `bytes` of pixels; nothing when so much is too little to be worth a block of its
    // own, or the memory cannot be had (the pictures then keep memory of their own).
    static std::shared_ptr<PixelArena> create(std::size_t bytes);
    // The bytes a 32-bit picture of that size takes here.
    static std::size_t bytesFor(int width, int height);
    ~PixelArena();
    PixelArena(const PixelArena &) = delete;
    PixelArena &operator=(const PixelArena &) = delete;

    // The same pixels, moved into the arena: a 32-bit image while there is room, else the image
    // as it is. The result keeps the arena's memory alive; it is an ordinary image in every
    // other way (a copy that is edited gets pixels of its own). Safe from several threads.
    QImage hold(const QImage &image);

  private:
    PixelArena(unsigned char *start, std::size_t length, std::size_t mapped, unsigned char *mapping);
    unsigned char *start_;
    std::size_t length_;
    std::size_t mapped_;
    unsigned char *mapping_;
    std::atomic<std::size_t> used_{0};
};
