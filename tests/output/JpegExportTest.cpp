// File > Export As > JPG: the file is the page the export composes, as Qt's JPEG writer writes
// it, and an existing file is kept whole when the new one cannot be written.
#include "OutputFixture.h"

#include "output/OutputRaster.h"
#include "output/StripComposer.h"

#include <QBuffer>
#include <QDir>
#include <csignal>
#include <string>

#include <sys/resource.h>

namespace {
QByteArray savedByQt(const QImage &image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG", quality));
    return bytes;
}
} // namespace

// File > Export As > JPG writes the page the export composes, encoded as Qt encodes it: on one
// thread and on many, and where the page is not a whole fraction of the
// composition (a stage of 900 x 576: 3600 x 2304 to 720 x 460).
TEST_F(OutputTest, TheExportedJpegIsThePageAsQtEncodesIt) {
    placeScattered(3, 60);
    struct Case {
        QSize stage;
        int threads;
    } cases[] = {{{720, 576}, 1}, {{720, 576}, 7}, {{720, 900}, 7}, {{900, 576}, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stage.width()) + " x " + std::to_string(c.stage.height()) + " on " +
                     std::to_string(c.threads));
        w->setStageSize(c.stage.width(), c.stage.height());
        ASSERT_EQ(w->stageCanvas->size(), c.stage);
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

        // The page the export writes, made as it makes it.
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
