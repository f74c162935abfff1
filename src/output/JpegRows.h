#pragma once
// A JPEG written to a device while its picture is still being finished. The picture's rows
// are told as they become final, in any order and from any thread; the thread whose rows make
// a run at the top final encodes it at once (one thread at a time: one that finds another at
// it leaves its rows to that one), so that little is left to encode once the last row comes,
// and no thread of its own has to be woken for it. The bytes are the very ones QImage::save
// writes for the same picture and quality: the same library, set up the same way.
#include "output/OutputRaster.h"

#include <QImage>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

class QIODevice;

class JpegRows final : public OutputRaster::PageRows {
  public:
    // The device must stay open for writing, and be touched by nothing else, until finish().
    // `quality` as QImage::save takes it: 0 to 100, or -1 for its default.
    JpegRows(QIODevice &device, int quality);
    // An unfinished picture is given up: what was written of it is incomplete.
    ~JpegRows() override;
    JpegRows(const JpegRows &) = delete;
    JpegRows &operator=(const JpegRows &) = delete;

    // The pixel formats written row by row, straight from their bits: 32-bit RGB (alpha
    // ignored, as QImage::save ignores it), 24-bit RGB and 8-bit grey.
    static bool writes(QImage::Format format);

    // Sets the encoding of `image` going; none of its rows is final yet. Called once, on the
    // thread that makes the picture; its pixels must stay where they are until finish().
    void begin(const QImage &image) override;
    // Rows [from, to) are final and will not change again.
    void rows(int from, int to) override;

    // Whether the encoding was set going (a format written row by row, and the memory for it).
    bool started() const { return started_; }
    // Waits until the picture is written whole, or given up: true when it is written (every
    // row came, and the device took every byte). Afterwards the device is the caller's again.
    bool finish();
    // Why the picture could not be written when the device did not say: the library's words
    // (out of memory, say), or that rows never came.
    QString failure() const { return failure_; }

  private:
    struct Encoding;
    // Encodes every row final by now, and those that become final meanwhile.
    void encodeFinal();
    // Ends the encoding after the library failed: `e_` is gone afterwards.
    void fail();

    QIODevice &device_;
    const int quality_;
    QImage image_;
    std::unique_ptr<Encoding> e_; // the library's state while the picture is being written
    bool started_ = false;
    QString failure_;
    bool written_ = false;

    std::mutex lock_;
    std::condition_variable idle_;
    std::vector<bool> final_;
    int finalTo_ = 0;       // every row above this one is final
    int encodedTo_ = 0;     // every row above this one is encoded
    bool encoding_ = false; // a thread is encoding
    bool closing_ = false;  // finish() asked: no more rows will come
};
