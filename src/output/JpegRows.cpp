#include "output/JpegRows.h"

#include "output/JpegLibrary.h"
#include "platform/ProgramModule.h"

#include <QIODevice>
#include <QLoggingCategory>
#include <QSysInfo>
#include <algorithm>
#include <csetjmp>

Q_LOGGING_CATEGORY(lcJpeg, "bandlayouter.jpeg")

const JpegLibrary *JpegLibrary::get() {
    return ProgramModule::loadedTable<JpegLibrary>(
        QStringLiteral("bl_jpeg"), "bl_jpeg_library",
        [](const QString &why) { qCWarning(lcJpeg) << "no JPEG plug-in:" << why; });
}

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

// The library's state for one picture, apart from anything its jump could skip. Each call into
// the library returns false where the library failed: the compression is destroyed then.
// Nothing in these may need its destructor run: the library's errors jump straight back to
// their setjmp, past whatever was made in between.
struct JpegRows::Encoding {
    const JpegLibrary &lib;
    jpeg_compress_struct c;
    ErrorJump error;
    Sink sink;
    bool live = false; // made and not yet destroyed

    bool start(const QImage &image, int quality);
    // Rows up to `to` encoded, from the first not encoded yet.
    bool write(const QImage &image, int to);
    bool end();
    explicit Encoding(const JpegLibrary &library) : lib(library) {}
    void drop() {
        if (live)
            lib.destroyCompress(&c);
        live = false;
    }
};

bool JpegRows::Encoding::start(const QImage &image, int quality) {
    sink.mgr.init_destination = sinkStart;
    sink.mgr.empty_output_buffer = sinkFull;
    sink.mgr.term_destination = sinkEnd;
    sink.mgr.next_output_byte = sink.buffer;
    sink.mgr.free_in_buffer = kBufferBytes;
    c.err = lib.stdError(&error.mgr);
    error.mgr.error_exit = jumpBack;
    error.mgr.output_message = keepQuiet;
    live = true;
    if (setjmp(error.back)) {
        drop();
        return false;
    }
    lib.createCompress(&c, JPEG_LIB_VERSION, sizeof(c));
    c.dest = &sink.mgr;
    c.image_width = JDIMENSION(image.width());
    c.image_height = JDIMENSION(image.height());
    // Each row goes to the library as it lies in the picture, without a converted copy.
    switch (image.format()) {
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
    lib.setDefaults(&c);
    setDensity(c, image);
    lib.setQuality(&c, quality, TRUE);
    lib.startCompress(&c, TRUE);
    return true;
}

bool JpegRows::Encoding::write(const QImage &image, int to) {
    if (setjmp(error.back)) {
        drop();
        return false;
    }
    const uchar *const bits = image.constBits();
    const qsizetype perLine = image.bytesPerLine();
    JSAMPROW batch[kBatchRows];
    while (int(c.next_scanline) < to) {
        const int n = std::min(kBatchRows, to - int(c.next_scanline));
        for (int i = 0; i < n; ++i)
            batch[i] = const_cast<JSAMPROW>(bits + (qsizetype(c.next_scanline) + i) * perLine);
        lib.writeScanlines(&c, batch, JDIMENSION(n));
    }
    return true;
}

bool JpegRows::Encoding::end() {
    if (setjmp(error.back)) {
        drop();
        return false;
    }
    lib.finishCompress(&c);
    drop();
    return true;
}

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
    const JpegLibrary *library = JpegLibrary::get();
    if (started_ || image.isNull() || !writes(image.format()) || !library)
        return; // the caller writes the picture whole
    try {
        final_.assign(std::size_t(image.height()), false);
        e_ = std::make_unique<Encoding>(*library);
    } catch (...) {
        final_.clear();
        return; // no memory to follow the rows: the caller writes the picture whole
    }
    e_->sink.device = &device_;
    image_ = image;
    started_ = true;
    if (!e_->start(image_, quality_))
        fail();
}

void JpegRows::rows(int from, int to) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (closing_)
            return;
        from = std::max(from, 0);
        to = std::min(to, int(final_.size()));
        for (int r = from; r < to; ++r)
            final_[std::size_t(r)] = true;
        const int before = finalTo_;
        while (finalTo_ < int(final_.size()) && final_[std::size_t(finalTo_)])
            ++finalTo_;
        if (finalTo_ == before || encoding_)
            return; // the rows above these are still being made, or another thread encodes them
        encoding_ = true;
    }
    encodeFinal();
}

void JpegRows::encodeFinal() {
    for (;;) {
        int to = 0;
        {
            std::unique_lock<std::mutex> hold(lock_);
            to = finalTo_;
            if (to <= encodedTo_ || !e_) {
                encoding_ = false;
                hold.unlock();
                idle_.notify_all();
                return;
            }
        }
        // Outside the lock: the threads that tell rows meanwhile leave them to this one.
        if (!e_->write(image_, to))
            fail();
        const std::lock_guard<std::mutex> hold(lock_);
        encodedTo_ = to;
    }
}

void JpegRows::fail() {
    if (failure_.isEmpty() && !e_->sink.refused) {
        char words[JMSG_LENGTH_MAX] = {};
        if (e_->error.mgr.msg_code != 0)
            e_->error.mgr.format_message(reinterpret_cast<j_common_ptr>(&e_->c), words);
        failure_ = words[0] ? QString::fromLocal8Bit(words) : QStringLiteral("the picture was not finished");
    }
    e_.reset();
}

bool JpegRows::finish() {
    {
        std::unique_lock<std::mutex> hold(lock_);
        closing_ = true;
        idle_.wait(hold, [this] { return !encoding_; });
    }
    // No row comes any more, and no thread is encoding.
    if (e_) {
        if (encodedTo_ == image_.height()) {
            written_ = e_->end();
            if (!written_)
                fail();
        } else {
            e_->drop(); // given up before its last row
            fail();
        }
    }
    e_.reset();
    image_ = QImage();
    return written_;
}
