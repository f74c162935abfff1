#include "output/JpegRows.h"

#include <QIODevice>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first

#include <jpeglib.h>

namespace {
// Bytes handed to the device at a time.
constexpr std::size_t kBufferBytes = 64 * 1024;
// Rows handed to the library at a time.
constexpr int kBatchRows = 16;

// The library's errors end its call by a jump back to the encoding's start.
struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr c) {
    std::longjmp(reinterpret_cast<ErrorJump *>(c->err)->back, 1);
}

void keepQuiet(j_common_ptr) {} // warnings about the data written: none is of use to the user

struct Sink {
    jpeg_destination_mgr mgr;
    QIODevice *device;
    bool refused = false;
    JOCTET buffer[kBufferBytes];
};

void sinkStart(j_compress_ptr) {}

boolean sinkFull(j_compress_ptr c) {
    auto *sink = reinterpret_cast<Sink *>(c->dest);
    if (sink->device->write(reinterpret_cast<const char *>(sink->buffer), qint64(kBufferBytes)) !=
        qint64(kBufferBytes)) {
        sink->refused = true;
        c->err->error_exit(reinterpret_cast<j_common_ptr>(c));
    }
    sink->mgr.next_output_byte = sink->buffer;
    sink->mgr.free_in_buffer = kBufferBytes;
    return TRUE;
}

void sinkEnd(j_compress_ptr c) {
    auto *sink = reinterpret_cast<Sink *>(c->dest);
    const auto n = qint64(kBufferBytes - sink->mgr.free_in_buffer);
    if (sink->device->write(reinterpret_cast<const char *>(sink->buffer), n) != n) {
        sink->refused = true;
        c->err->error_exit(reinterpret_cast<j_common_ptr>(c));
    }
}

// The density the picture's header gives, as QImage::save gives it: in dots an inch where the
// picture's resolution is nearer whole dots an inch than whole dots a centimetre, else in dots
// a centimetre.
void setDensity(jpeg_compress_struct &c, const QImage &image) {
    const int x = image.dotsPerMeterX();
    const int y = image.dotsPerMeterY();
    const double xInch = x * 2.54 / 100.;
    const double yInch = y * 2.54 / 100.;
    const double offInch = qAbs(xInch - qRound(xInch)) + qAbs(yInch - qRound(yInch));
    const double offCm = (qAbs(x / 100. - qRound(x / 100.)) + qAbs(y / 100. - qRound(y / 100.))) * 2.54;
    if (offInch < offCm) {
        c.density_unit = 1;
        c.X_density = UINT16(qRound(xInch));
        c.Y_density = UINT16(qRound(yInch));
    } else {
        c.density_unit = 2;
        c.X_density = UINT16((x + 50) / 100);
        c.Y_density = UINT16((y + 50) / 100);
    }
}
} // namespace

// What the encoding thread works with, apart from anything the library's jump could skip.
struct JpegRows::Encoding {
    jpeg_compress_struct c;
    ErrorJump error;
    Sink sink;
};

JpegRows::JpegRows(QIODevice &device, int quality)
    : device_(device), quality_(quality < 0 ? 75 : std::min(quality, 100)) {}

JpegRows::~JpegRows() {
    finish();
}

bool JpegRows::writes(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_Grayscale8:
        return true;
    default:
        return false;
    }
}

void JpegRows::begin(const QImage &image) {
    if (thread_ || image.isNull() || !writes(image.format()))
        return;
    image_ = image;
    try {
        final_.assign(std::size_t(image.height()), false);
        thread_ = QThread::create([this] { encode(); });
        thread_->start();
    } catch (...) {
        delete thread_;
        thread_ = nullptr;
        image_ = QImage();
    }
}

void JpegRows::rows(int from, int to) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        from = std::max(from, 0);
        to = std::min(to, int(final_.size()));
        for (int r = from; r < to; ++r)
            final_[std::size_t(r)] = true;
        const int before = finalTo_;
        while (finalTo_ < int(final_.size()) && final_[std::size_t(finalTo_)])
            ++finalTo_;
        if (finalTo_ == before)
            return; // the rows above these are still being made
    }
    changed_.notify_one();
}

int JpegRows::awaitRows(int done) {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return finalTo_ > done || closing_; });
    return finalTo_ > done ? finalTo_ : -1;
}

bool JpegRows::finish() {
    if (!thread_)
        return false;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        closing_ = true;
    }
    changed_.notify_one();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    image_ = QImage();
    return written_;
}

void JpegRows::encode() {
    std::unique_ptr<Encoding> e;
    try {
        e = std::make_unique<Encoding>();
    } catch (...) {
        failure_ = QStringLiteral("not enough memory");
        return;
    }
    e->sink.mgr.init_destination = sinkStart;
    e->sink.mgr.empty_output_buffer = sinkFull;
    e->sink.mgr.term_destination = sinkEnd;
    e->sink.mgr.next_output_byte = e->sink.buffer;
    e->sink.mgr.free_in_buffer = kBufferBytes;
    e->sink.device = &device_;
    e->c.err = jpeg_std_error(&e->error.mgr);
    e->error.mgr.error_exit = jumpBack;
    e->error.mgr.output_message = keepQuiet;
    encodeRows(*e);
    if (!written_ && failure_.isEmpty() && !e->sink.refused) {
        char words[JMSG_LENGTH_MAX] = {};
        if (e->error.mgr.msg_code != 0)
            e->error.mgr.format_message(reinterpret_cast<j_common_ptr>(&e->c), words);
        failure_ = words[0] ? QString::fromLocal8Bit(words) : QStringLiteral("the picture was not finished");
    }
}

// Nothing here may need its destructor run: the library's errors jump straight back to the
// setjmp below, past whatever was made in between.
void JpegRows::encodeRows(Encoding &e) {
    jpeg_compress_struct &c = e.c;
    if (setjmp(e.error.back)) {
        jpeg_destroy_compress(&c);
        return;
    }
    jpeg_create_compress(&c);
    c.dest = &e.sink.mgr;
    c.image_width = JDIMENSION(image_.width());
    c.image_height = JDIMENSION(image_.height());
    // Each row goes to the library as it lies in the picture, without a converted copy.
    switch (image_.format()) {
    case QImage::Format_Grayscale8:
        c.input_components = 1;
        c.in_color_space = JCS_GRAYSCALE;
        break;
    case QImage::Format_RGB888:
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        break;
    default: // 32 bits a pixel, 0xAARRGGBB in a native word
        c.input_components = 4;
        c.in_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        break;
    }
    jpeg_set_defaults(&c);
    setDensity(c, image_);
    jpeg_set_quality(&c, quality_, TRUE);
    jpeg_start_compress(&c, TRUE);

    const uchar *const bits = image_.constBits();
    const qsizetype perLine = image_.bytesPerLine();
    JSAMPROW batch[kBatchRows];
    while (c.next_scanline < c.image_height) {
        const int ready = awaitRows(int(c.next_scanline));
        if (ready < 0) {
            jpeg_destroy_compress(&c); // given up before its last row
            return;
        }
        while (int(c.next_scanline) < ready) {
            const int n = std::min(kBatchRows, ready - int(c.next_scanline));
            for (int i = 0; i < n; ++i)
                batch[i] = const_cast<JSAMPROW>(bits + (qsizetype(c.next_scanline) + i) * perLine);
            jpeg_write_scanlines(&c, batch, JDIMENSION(n));
        }
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    written_ = true;
}
