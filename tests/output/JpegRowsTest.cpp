// The JPEG encoded as its rows are finished: the very bytes QImage::save writes, whatever order
// the rows come in; a device that refuses bytes, or rows that never come, end it as a failure
// rather than a hang. And File > Export As > JPG through it: the same file as before, and an
// existing file kept whole when the new one cannot be written.
#include "OutputFixture.h"

#include "output/JpegRows.h"
#include "output/OutputRaster.h"
#include "output/StripComposer.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <algorithm>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {
// A picture with edges, gradients and noise, so that every part of the encoder has work.
QImage busyPicture(QSize size, QImage::Format format, unsigned seed) {
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 0xFF, (y * 5) & 0xFF, channel(rng) / 4 + 100);
    }
    QPainter g(&image);
    std::uniform_int_distribution<int> at(-10, std::max(size.width(), size.height()));
    for (int i = 0; i < 12; ++i)
        g.fillRect(at(rng), at(rng), at(rng) / 3 + 1, at(rng) / 3 + 1,
                   QColor(channel(rng), channel(rng), channel(rng)));
    g.end();
    return image.convertToFormat(format);
}

QByteArray savedByQt(const QImage &image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", quality));
    return bytes;
}

// The picture's rows told in runs of 1 to 40 rows, the runs shuffled and shared out among
// `threads` threads, as strips finish on a composition's threads.
void tellRowsShuffled(JpegRows &rows, int height, int threads, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> run(1, 40);
    std::vector<std::pair<int, int>> runs;
    for (int top = 0; top < height;) {
        const int bottom = std::min(height, top + run(rng));
        runs.emplace_back(top, bottom);
        top = bottom;
    }
    std::shuffle(runs.begin(), runs.end(), rng);
    std::vector<std::thread> tellers;
    for (int t = 0; t < threads; ++t)
        tellers.emplace_back([&, t] {
            for (std::size_t i = std::size_t(t); i < runs.size(); i += std::size_t(threads))
                rows.rows(runs[i].first, runs[i].second);
        });
    for (std::thread &teller : tellers)
        teller.join();
}

// A device that takes the first `room` bytes and refuses the rest, as a full disk does.
class FullDevice : public QIODevice {
  public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 n) override {
        if (n > room_)
            return -1;
        room_ -= n;
        return n;
    }

  private:
    qint64 room_;
};
} // namespace

TEST(JpegRowsTest, TheBytesAreThoseQImageSaveWritesWhateverOrderTheRowsComeIn) {
    struct Case {
        QSize size;
        QImage::Format format;
        int quality;
        int dotsPerMeter; // 0: as made
        int threads;
    } cases[] = {
        {{720, 576}, QImage::Format_RGB32, 90, 0, 7}, // the export's page
        {{576, 720}, QImage::Format_RGB32, 90, 0, 1}, // a tall stage's, rows in order
        {{1, 1}, QImage::Format_RGB32, 90, 0, 1},
        {{17, 33}, QImage::Format_RGB32, 90, 0, 3},       // no whole block of 8 or 16 rows
        {{333, 101}, QImage::Format_RGB888, 90, 0, 4},    // 24 bits a pixel, rows not word aligned
        {{129, 67}, QImage::Format_Grayscale8, 90, 0, 4}, // grey: one component
        {{200, 150}, QImage::Format_ARGB32_Premultiplied, 90, 0, 2},
        {{200, 150}, QImage::Format_RGB32, 75, 3937, 4},  // 100 dots a cm: the other density unit
        {{64, 48}, QImage::Format_RGB32, -1, 2835, 2},    // Qt's default quality
        {{300, 40}, QImage::Format_RGB32, 100, 11811, 5}, // 300 dots an inch
    };
    unsigned seed = 1;
    for (const Case &c : cases) {
        const std::string name = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) +
                                 " format " + std::to_string(int(c.format)) + " quality " +
                                 std::to_string(c.quality);
        SCOPED_TRACE(name);
        QImage picture = busyPicture(c.size, c.format, ++seed);
        if (c.dotsPerMeter) {
            picture.setDotsPerMeterX(c.dotsPerMeter);
            picture.setDotsPerMeterY(c.dotsPerMeter);
        }
        ASSERT_TRUE(JpegRows::writes(picture.format()));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            JpegRows rows(buffer, c.quality);
            rows.begin(picture);
            ASSERT_TRUE(rows.started());
            tellRowsShuffled(rows, picture.height(), c.threads, seed);
            EXPECT_TRUE(rows.finish());
        }
        const QByteArray expected = savedByQt(picture, c.quality);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(bytes.size(), expected.size());
        EXPECT_TRUE(bytes == expected) << "the bytes differ from QImage::save's";
    }
}

// Formats the encoder does not take straight from their bits are left to the caller, which
// then writes the whole picture as before.
TEST(JpegRowsTest, APictureOfAnotherFormatIsNotStarted) {
    for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Mono, QImage::Format_RGBA64,
                                        QImage::Format_RGB16, QImage::Format_Invalid}) {
        SCOPED_TRACE(int(format));
        const QImage picture = format == QImage::Format_Invalid ? QImage() : QImage(8, 8, format);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        JpegRows rows(buffer, 90);
        rows.begin(picture);
        EXPECT_FALSE(rows.started());
        EXPECT_FALSE(rows.finish());
        EXPECT_TRUE(buffer.data().isEmpty());
    }
}

// A failure ends the encoding and says so, without waiting for rows: a device that refuses
// bytes at the start, in the middle or at the very end, and a picture whose last rows never
// come (its composition failed), or none of them.
TEST(JpegRowsTest, ARefusingDeviceOrMissingRowsEndInFailureNotAHang) {
    const QImage picture = busyPicture({720, 576}, QImage::Format_RGB32, 7);
    const qsizetype whole = savedByQt(picture, 90).size();
    struct Case {
        const char *what;
        qint64 room; // bytes the device takes; -1: all
        int rowsTold;
    } cases[] = {
        {"no room at all", 0, 576},
        {"room for half", whole / 2, 576},
        {"all but the last byte", whole - 1, 576},
        {"the last rows never come", -1, 500},
        {"no row comes", -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FullDevice device(c.room < 0 ? qint64(1) << 40 : c.room);
        JpegRows rows(device, 90);
        rows.begin(picture);
        ASSERT_TRUE(rows.started());
        rows.rows(0, c.rowsTold);
        EXPECT_FALSE(rows.finish());
        if (c.room < 0) {
            EXPECT_FALSE(rows.failure().isEmpty()) << "a failure the device did not see is put in words";
        }
    }
}

// File > Export As > JPG writes the very file it wrote when the page was encoded only once it
// was drawn: on one thread and on many, and where the page is not a whole fraction of the
// composition (a stage of 900 x 576: 3600 x 2304 to 720 x 460) and so is encoded whole.
TEST_F(OutputTest, TheExportedJpegIsThePageEncodedWhole) {
    placeScattered(3, 60);
    struct Case {
        QSize stage;
        int threads;
    } cases[] = {{{720, 576}, 1}, {{720, 576}, 7}, {{720, 900}, 7}, {{900, 576}, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stage.width()) + " x " + std::to_string(c.stage.height()) + " on " +
                     std::to_string(c.threads));
        w->setStageSize(c.stage.width(), c.stage.height());
        ASSERT_EQ(w->Canvas1->size(), c.stage);
        StripComposer::setThreads(c.threads);
        const QString file = path(QStringLiteral("plot.jpg"));
        QFile::remove(file);
        ScriptedDialogs dialogs;
        dialogs.saveFiles.push_back(file);
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('\n')).toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();

        // The page the export writes, made as it makes it and encoded only once it is drawn.
        OutputRaster::ShrinkAsFinished along(QImage::fromData(bytes).size());
        const Picture rendered = TA::draw_export(*w);
        StripComposer::setThreads(0);
        ASSERT_FALSE(rendered.isNull());
        const QImage page = along.take(rendered.image());
        EXPECT_EQ(page.size(), c.stage.width() < c.stage.height()
                                   ? QSize(576, 720)
                                   : QSize(720, 720 * c.stage.height() / c.stage.width()));
        EXPECT_TRUE(bytes == savedByQt(page, 90)) << "the exported file differs";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plot.jpg")})
        << "no file is left aside";
}

// An export that cannot write its file whole (here the system refuses a file past 1 KB, as a
// full disk refuses it past its room) says so with the system's reason, and the file it was to
// replace is left as it was, with nothing left beside it: the JPEG encoded as it is drawn (on
// one thread and on many), the JPEG encoded whole (a stage of 900 x 576) and the PDF.
TEST_F(OutputTest, AnExportThatCannotBeWrittenWholeLeavesTheOldFileAsItWas) {
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    struct Case {
        const char *command, *name;
        int threads;
        QSize stage;
    } cases[] = {{"ExportAsJPG", "plot.jpg", 1, {720, 576}},
                 {"ExportAsJPG", "plot.jpg", 0, {720, 576}},
                 {"ExportAsJPG", "plot.jpg", 0, {900, 576}},
                 {"ExportAsPDF", "plot.pdf", 0, {720, 576}}};
    const QByteArray old(600, 'o');
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.command) + " on " + std::to_string(c.threads) + " threads, stage " +
                     std::to_string(c.stage.width()));
        w->setStageSize(c.stage.width(), c.stage.height());
        const QString name = QString::fromLatin1(c.name);
        const QString file = path(name);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(old), old.size());
        }
        StripComposer::setThreads(c.threads);
        ScriptedDialogs dialogs;
        dialogs.saveFiles.push_back(file);
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 1024;
        const auto previous = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool ran = CommandDispatch::run(QString::fromLatin1(c.command));
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
        StripComposer::setThreads(0);
        EXPECT_TRUE(ran);
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Failed to create file!")});
        ASSERT_EQ(dialogs.details.size(), 1);
        EXPECT_TRUE(
            dialogs.details[0].startsWith(QStringLiteral("\u201C%1\u201D could not be written: ").arg(name)))
            << dialogs.details[0].toStdString();
        EXPECT_FALSE(dialogs.details[0].endsWith(QStringLiteral("the system gave no reason.")));
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_TRUE(kept.readAll() == old) << "the old file was replaced by a cut-off one";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name}) << "nothing is left aside";
        QFile::remove(file);
    }
}
