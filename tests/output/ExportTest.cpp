#include "OutputFixture.h"
#include "common/EntryLines.h"
#include "library/FloorPlacing.h"

#include "output/OutputRaster.h"
#include "output/StripComposer.h"
#include "palettes/DrawingPalette.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "plot/TextStyle.h"
#include "stage/StageDressing.h"
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <new>
#include <random>
#include <tuple>

namespace {
// A 1-pixel grid line in a JPEG: its colour is blurred by chroma subsampling, but it stays
// clearly blue against the white stage.
bool gridBlue(QRgb c) {
    return qBlue(c) - qRed(c) > 60 && qGreen(c) < 235;
}
} // namespace

// The render is made again at the export scale of ten, held to 300 dots an inch at one point a
// stage pixel and to the whole scale below that (4), and brought to 720 (wide) or 576 units.
TEST_F(OutputTest, DrawExportRendersAtTheCappedExportScale) {
    struct Case {
        int w, h;
        QSize rendered;
    };
    for (const Case &c : {Case{720, 576, {2880, 2304}}, Case{900, 576, {2880, 1843}},
                          Case{720, 720, {2304, 2304}}, Case{720, 1000, {2073, 2880}}}) {
        w->setStageSize(c.w, c.h);
        ASSERT_EQ(w->stageCanvas->size(), QSize(c.w, c.h));
        const Picture pic = TA::draw_export(*w);
        EXPECT_EQ(pic.image().size(), c.rendered) << c.w << "x" << c.h;
        EXPECT_EQ(TA::xps(*w), 10.0);
        EXPECT_EQ(TA::yps(*w), 10.0);
    }
}

// However large the window, the composition stays within the pixel budget and keeps the
// stage's proportions.
TEST(OutputRasterTest, ScaleIsHeldToTheResolutionAndThePixelBudget) {
    struct Case {
        int w, h;
        double xs, ys;
    };
    for (const Case &c :
         {Case{720, 576, 1200 / 72.0, 1200 / 72.0}, Case{720, 576, 10, 10}, Case{4000, 3000, 10, 10},
          Case{720, 576, 600 / 72.0, 300 / 72.0}, Case{720, 576, 1, 1}}) {
        const QSizeF s = OutputRaster::scaleFor(c.w, c.h, c.xs, c.ys);
        EXPECT_LE(std::max(s.width(), s.height()), OutputRaster::kMaxScale + 1e-9) << c.w << " " << c.xs;
        EXPECT_LE(c.w * s.width() * c.h * s.height(), OutputRaster::kMaxPixels * 1.0001)
            << c.w << " " << c.xs;
        EXPECT_NEAR(s.width() / s.height(), c.xs / c.ys, 1e-9);
        if (c.xs <= OutputRaster::kMaxScale && c.w * c.h * c.xs * c.ys <= OutputRaster::kMaxPixels) {
            EXPECT_EQ(s, QSizeF(c.xs, c.ys)) << "a scale within both limits is kept";
        }
    }
}

// A whole fraction of a raster is the rounded mean of each block, channel by channel, from
// blocks of one pixel to blocks too large to sum in narrow lanes (and white blocks that fill
// those lanes to the brim), on rasters laid on large memory pages and on ordinary ones alike.
TEST(OutputRasterTest, AWholeFractionIsTheMeanOfEachBlock) {
    struct Case {
        int kx, ky;
        QSize out;
        bool white = false; // every block's sum as large as its lanes hold
    } cases[] = {{4, 4, {720, 576}},     {3, 2, {101, 37}},      {1, 5, {9, 40}},     {17, 16, {23, 5}},
                 {16, 16, {7, 3}, true}, {257, 1, {3, 2}, true}, {4, 4, {5, 3}, true}};
    std::mt19937 rng(5);
    for (const Case &c : cases) {
        const QSize in(c.out.width() * c.kx, c.out.height() * c.ky);
        QImage image = QImage(in, QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        for (int y = 0; y < in.height(); ++y)
            for (int x = 0; x < in.width(); ++x)
                image.setPixel(x, y, c.white ? 0xFFFFFFFFu : rng() | 0xFF000000u);
        const QImage out = OutputRaster::shrink(image, c.out);
        ASSERT_EQ(out.size(), c.out);
        const int n = c.kx * c.ky;
        int wrong = 0;
        for (int y = 0; y < c.out.height(); ++y)
            for (int x = 0; x < c.out.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int j = 0; j < c.ky; ++j)
                    for (int i = 0; i < c.kx; ++i) {
                        const QRgb p = image.pixel(x * c.kx + i, y * c.ky + j);
                        r += qRed(p);
                        g += qGreen(p);
                        b += qBlue(p);
                    }
                wrong += out.pixel(x, y) != qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
            }
        EXPECT_EQ(wrong, 0) << c.kx << " x " << c.ky;
    }
}

// A drawing with fills is replayed at the output's scale beforehand and laid over the plot
// see-through where it is pure white, its edges unblended from the white: made a band of rows
// at a time by the strips, it comes out over the floor as the whole layer laid down at once,
// whatever the scale, the number of threads, and where the bands and strips fall on its shapes
// (square edges on the rows where the bands meet, as well as round ones).
TEST_F(OutputTest, TheDrawingLayerComesOutAsTheWholeLayerLaidDown) {
    useFloor(700, 420, QColor(150, 110, 70));
    w->plot.drawing.hasContent = true;
    struct Case {
        double scale;
        int threads;
    } cases[] = {{1.0, 7}, {10.0 / 3, 1}, {10.0 / 3, 7}, {300.0 / 72, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " on " + std::to_string(c.threads));
        const QSize size(toInt32(720 * c.scale), toInt32(576 * c.scale));
        // Antialiased shapes in shades of grey and colour on white, edges across every band.
        QImage pixels(size, QImage::Format_RGB32);
        pixels.fill(Qt::white);
        {
            QPainter g(&pixels);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(QPen(QColor(20, 20, 20), 3 * c.scale));
            g.setBrush(QColor(200, 230, 255));
            g.drawEllipse(QRectF(40 * c.scale, 30 * c.scale, 500 * c.scale, 400 * c.scale));
            g.setBrush(QColor(250, 250, 250));
            g.drawRect(QRectF(300 * c.scale, 100 * c.scale, 200 * c.scale, 333 * c.scale));
            g.drawLine(QPointF(0, 0), QPointF(size.width(), size.height()));
            g.setRenderHint(QPainter::Antialiasing, false);
            for (int top : {64, 95, 128, 160})
                g.fillRect(QRect(10 + 2 * top, top, 40, 32), QColor(90, 40, 40));
        }
        const Picture layer(pixels);
        StripComposer::setThreads(c.threads);
        const QImage composed =
            TA::composeOnly(*w, c.scale, c.scale, {PlotLayer::Floor, PlotLayer::Drawing}, layer);
        QImage whole = TA::composeOnly(*w, c.scale, c.scale, {PlotLayer::Floor});
        StripComposer::setThreads(0);
        ASSERT_FALSE(composed.isNull());
        ASSERT_FALSE(whole.isNull());
        {
            QPainter g(&whole);
            g.drawImage(0, 0, Picture(pixels, 1).drawable());
        }
        EXPECT_TRUE(composed == whole);
    }
}

// The save dialog comes first: a cancelled export renders nothing at all.
TEST_F(OutputTest, CancelledExportRendersNothing) {
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    for (const char *command : {"ExportAsJPG", "ExportAsPDF"}) {
        ScriptedDialogs dialogs; // cancels
        EXPECT_TRUE(CommandDispatch::run(QString::fromLatin1(command)));
        EXPECT_EQ(TA::xps(*w), 0.0) << command << ": no render was made";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << command;
    }
    ScriptedDialogs dialogs;
    dialogs.saveFiles.push_back(path(QStringLiteral("plot.pdf")));
    EXPECT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsPDF")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor goes with the export";
}

// The JPEG file: 720 wide for a wide stage, 576 for a square or tall one; items and the
// grid drawn again, the band's top line and the outer frame in black.
TEST_F(OutputTest, JpegIsWrittenAtItsSizeWithItemsAndGrid) {
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    w->plot.gridShown = true;
    w->plot.gridStep = 36;
    Plot::current().gridPrinted = true;
    ScriptedDialogs dialogs;
    dialogs.saveFiles.push_back(path(QStringLiteral("plot.jpg")));
    EXPECT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    QImageReader reader(path(QStringLiteral("plot.jpg")));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage img = reader.read();
    ASSERT_EQ(img.size(), QSize(720, 576));
    EXPECT_TRUE(near(img.pixel(220, 170), QColor(200, 0, 0))) << std::hex << img.pixel(220, 170);
    EXPECT_TRUE(gridBlue(img.pixel(36, 90))) << std::hex << img.pixel(36, 90);
    EXPECT_TRUE(near(img.pixel(50, 90), Qt::white, 12));         // between grid lines
    EXPECT_TRUE(near(img.pixel(300, 576 - 153), Qt::black, 90)); // the band's top line
    EXPECT_TRUE(near(img.pixel(0, 300), Qt::black, 90));         // the frame
}

TEST_F(OutputTest, TallStageExportsAtWidth576) {
    w->setStageSize(720, 900);
    ScriptedDialogs dialogs;
    dialogs.saveFiles.push_back(path(QStringLiteral("tall.jpg")));
    CommandDispatch::run(QStringLiteral("ExportAsJPG"));
    EXPECT_EQ(QImage(path(QStringLiteral("tall.jpg"))).size(), QSize(576, 720));
}

TEST_F(OutputTest, PrintGridChoiceKeepsOrLeavesOutTheGrid) {
    w->plot.gridShown = true;
    w->plot.gridStep = 36;
    for (bool printgrid : {true, false}) {
        Plot::current().gridPrinted = printgrid;
        ScriptedDialogs dialogs;
        const QString file = path(printgrid ? QStringLiteral("with.jpg") : QStringLiteral("without.jpg"));
        dialogs.saveFiles.push_back(file);
        CommandDispatch::run(QStringLiteral("ExportAsJPG"));
        const QImage img(file);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(gridBlue(img.pixel(36, 90)), printgrid) << std::hex << img.pixel(36, 90);
        EXPECT_EQ(gridBlue(img.pixel(72, 200)), printgrid);
    }
}

// One page of the canvas's proportions in points (to the nearest point), titled "Picture", the plot filling
// it.
TEST_F(OutputTest, PdfHasOnePageOfTheStagesProportions) {
    struct Case {
        int w, h;
        QSizeF page;
    };
    for (const Case &c :
         {Case{720, 576, {720, 576}}, Case{720, 900, {576, 720}}, Case{1000, 601, {720, 432.72}}}) {
        w->setStageSize(c.w, c.h);
        ScriptedDialogs dialogs;
        const QString file = path(QStringLiteral("plot%1.pdf").arg(c.h));
        dialogs.saveFiles.push_back(file);
        EXPECT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsPDF")));
        EXPECT_TRUE(dialogs.shown.isEmpty());
        const QByteArray pdf = readAll(file);
        ASSERT_TRUE(pdf.startsWith("%PDF")) << c.h;
        EXPECT_EQ(pdfPages(pdf), 1);
        // Qt's PDF writer keeps page sizes in whole points.
        EXPECT_NEAR(mediaBox(pdf).width(), c.page.width(), 0.5) << c.h;
        EXPECT_NEAR(mediaBox(pdf).height(), c.page.height(), 0.5) << c.h;
        EXPECT_TRUE(pdf.contains("/Title"));
    }
}

TEST_F(OutputTest, SuggestedNames) {
    struct Case {
        QString fileName, title, extension, suggested, fileNameAfter;
    };
    const Case cases[] = {
        {"Band.bnx", "", "jpg", "Band.jpg", "Band.bnx"},
        {"Band.stg", "", "pdf", "Band.pdf", "Band.stg"},
        {"Band.bnxm", "", "jpg", "Band.jpg", "Band.bnxm"},
        {"B.bn", "", "pdf", "B.pdf", "B.bn"},
        {"Spring.Tour.kvq", "", "pdf", "Spring.Tour.pdf", "Spring.Tour.kvq"},
        {"", "Spring Tour", "jpg", "Spring Tour", "Spring Tour.jpg"},
        {"Spring Tour.jpg", "Spring Tour", "pdf", "Spring Tour.pdf", "Spring Tour.jpg"},
        {"", "", "jpg", "Untitled.jpg", ""},
        {"", "", "pdf", "Untitled.pdf", ""},
    };
    for (const Case &c : cases) {
        theApp().document.fileName() = c.fileName;
        w->plot.nameOnStage = c.title;
        ScriptedDialogs dialogs; // cancels
        if (c.extension == "jpg")
            CommandDispatch::run(QStringLiteral("ExportAsJPG"));
        else
            CommandDispatch::run(QStringLiteral("ExportAsPDF"));
        ASSERT_EQ(dialogs.suggestedNames.size(), 1);
        EXPECT_EQ(QFileInfo(dialogs.suggestedNames[0]).fileName(), c.suggested);
        EXPECT_EQ(theApp().document.fileName(), c.fileNameAfter);
    }
}

// The export dialog opens in the plot's own folder, and from then on in the folder the user
// last chose a file in.
TEST_F(OutputTest, ExportDialogsOpenInThePlotsFolderThenTheLastOneUsed) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("plots")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("elsewhere")));
    theApp().document.setFile(path(QStringLiteral("plots/Gig.bnx")));
    ScriptedDialogs dialogs;
    dialogs.saveFiles.push_back(path(QStringLiteral("elsewhere/Gig.jpg")));
    CommandDispatch::run(QStringLiteral("ExportAsJPG"));
    CommandDispatch::run(QStringLiteral("ExportAsPDF")); // cancelled
    ASSERT_EQ(dialogs.suggestedNames.size(), 2);
    EXPECT_EQ(QFileInfo(dialogs.suggestedNames[0]).absolutePath(), path(QStringLiteral("plots")));
    EXPECT_EQ(QFileInfo(dialogs.suggestedNames[1]).absolutePath(), path(QStringLiteral("elsewhere")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("elsewhere/Gig.jpg"))));
    theApp().document.dropFile();
}

// A cancelled export says nothing; a folder that cannot be written gives the failure with its
// reason, leaves no file, and is not where the next export dialog starts.
TEST_F(OutputTest, CancelAndUnwritableFolder) {
    for (const bool jpeg : {true, false}) {
        ScriptedDialogs dialogs;
        jpeg ? CommandDispatch::run(QStringLiteral("ExportAsJPG"))
             : CommandDispatch::run(QStringLiteral("ExportAsPDF"));
        EXPECT_TRUE(dialogs.shown.isEmpty()) << (jpeg ? "JPG" : "PDF");
    }
    // A "folder" that is a file cannot hold anything, whoever runs the tests.
    const QString notAFolder = path(QStringLiteral("notafolder"));
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        QString target, detail;
    } cases[] = {
        {notAFolder + QStringLiteral("/plot.jpg"),
         "\u201Cplot.jpg\u201D could not be written: its folder cannot be written to."},
        {notAFolder + QStringLiteral("/plot.pdf"),
         "\u201Cplot.pdf\u201D could not be written: its folder cannot be written to."},
        {path(QStringLiteral("missing/plot.pdf")),
         "\u201Cplot.pdf\u201D could not be written: its folder does not exist."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        ScriptedDialogs dialogs;
        dialogs.saveFiles.push_back(c.target);
        if (c.target.endsWith(QLatin1String(".jpg")))
            CommandDispatch::run(QStringLiteral("ExportAsJPG"));
        else
            CommandDispatch::run(QStringLiteral("ExportAsPDF"));
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Failed to create file!")});
        EXPECT_EQ(dialogs.details, QStringList{c.detail});
        EXPECT_FALSE(QFile::exists(c.target));
        ScriptedDialogs next; // cancelled
        CommandDispatch::run(QStringLiteral("ExportAsPDF"));
        ASSERT_EQ(next.suggestedNames.size(), 1);
        EXPECT_NE(QFileInfo(next.suggestedNames[0]).absolutePath(), QFileInfo(c.target).absolutePath());
    }
}

// A name typed without an extension is written with ".jpg" or ".pdf"; a file of that name is
// replaced only when the user says so, and a declined export writes nothing.
TEST_F(OutputTest, ExportAddsTheExtensionAndAsksBeforeReplacing) {
    enum { Unasked = -1, Cancel = 0, Replace = 1 };
    struct Case {
        const char *command, *typed, *written;
        bool exists;
        int answer;
        QStringList shown;
    };
    const QString question = QStringLiteral("\u201C%1\u201D already exists. Do you want to replace it?");
    const Case cases[] = {
        {"ExportAsJPG", "shot", "shot.jpg", false, Unasked, {}},
        {"ExportAsPDF", "shot", "shot.pdf", false, Unasked, {}},
        {"ExportAsJPG", "shot.JPEG", "shot.JPEG", false, Unasked, {}},
        {"ExportAsJPG", "shot", "shot.jpg", true, Replace, {question.arg("shot.jpg")}},
        {"ExportAsPDF", "shot", "shot.pdf", true, Replace, {question.arg("shot.pdf")}},
        {"ExportAsJPG", "shot", "shot.jpg", true, Cancel, {question.arg("shot.jpg")}},
        {"ExportAsPDF", "shot", "shot.pdf", true, Cancel, {question.arg("shot.pdf")}},
    };
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    for (const Case &c : cases) {
        QTemporaryDir out;
        const QString written = QDir(out.path()).filePath(QString::fromUtf8(c.written));
        if (c.exists) {
            QFile f(written);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("earlier work");
        }
        ScriptedDialogs dialogs;
        dialogs.saveFiles = {QDir(out.path()).filePath(QString::fromUtf8(c.typed))};
        if (c.answer != Unasked)
            dialogs.answers = {c.answer};
        EXPECT_TRUE(CommandDispatch::run(QString::fromUtf8(c.command)));
        EXPECT_EQ(dialogs.shown, c.shown) << c.command << " " << c.typed;
        EXPECT_EQ(dialogs.defaultSuffixes,
                  QStringList{QString::fromUtf8(c.command).endsWith("JPG") ? "jpg" : "pdf"});
        const QByteArray bytes = readAll(written);
        if (c.answer == Cancel) {
            EXPECT_EQ(bytes, QByteArray("earlier work")) << c.command;
        } else {
            const bool pdf = QString::fromUtf8(c.written).endsWith(QLatin1String(".pdf"));
            EXPECT_TRUE(bytes.startsWith(pdf ? QByteArray("%PDF") : QByteArray("\xFF\xD8")))
                << c.command << " " << c.written;
        }
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromUtf8(c.written)});
    }
}

// Export and print render the plot apart from the screen: afterwards the screen shows exactly
// what it showed before (the floor and the grid over it), whatever the Print Grid choice, and
// also after a cancelled export or print. The grid is put back a moment later when the output
// left it off the page (and always after a PDF); putting it back keeps the floor and the screen
// as they were.
TEST_F(OutputTest, ExportAndPrintLeaveTheScreenAsItWas) {
    useFloor(400, 300, QColor(150, 110, 70));
    w->plot.gridShown = true;
    w->plot.gridStep = 36;
    w->do_grid(36);
    const qint64 backdrop = w->stageCanvas->Backdrop().image().cacheKey();
    const QImage before = screen();
    ASSERT_EQ(before.pixel(350, 210) & 0xFFFFFF, 0x966E46u) << "the floor shows";

    struct Case {
        const char *command;
        bool printgrid, answered, putsGridBack;
    };
    const Case cases[] = {
        {"ExportAsJPG", false, true, true},  {"ExportAsJPG", true, true, false},
        {"ExportAsJPG", false, false, true}, {"ExportAsPDF", false, true, true},
        {"ExportAsPDF", true, false, true},  {"ExportAsPDF", true, true, true},
        {"FilePrint", false, true, true},    {"FilePrint", true, true, false},
        {"FilePrint", true, false, false},   {"FilePrint", false, false, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.printgrid ? " with the grid" : "") +
                     (c.answered ? "" : ", cancelled"));
        Plot::current().gridPrinted = c.printgrid;
        answerPrint = c.answered;
        ScriptedDialogs dialogs;
        if (c.answered)
            dialogs.saveFiles.push_back(path(QStringLiteral("out%1").arg(n++)));
        CommandDispatch::run(QString::fromLatin1(c.command));
        EXPECT_EQ(w->timers.gridAfterOutput->Mode(), c.putsGridBack ? 1 : 0);
        // The one shot goes off by itself and is not armed again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->timers.gridAfterOutput->Mode() == 0; }, 5000));
        EXPECT_EQ(w->stageCanvas->Backdrop().image().cacheKey(), backdrop);
        EXPECT_EQ(screen(), before);
    }
}

TEST_F(OutputTest, NotesAreTypesetAgainAndTheTypesetterIsReset) {
    auto note = std::make_shared<StageItem>();
    note->note = true;
    note->message = QStringLiteral("DRUM RISER");
    note->notesize = 14;
    note->notebold = true;
    note->notecolor = QColor(0, 0, 200);
    note->fontname = QStringLiteral("DejaVu Sans");
    note->p = Picture(120, 20);
    note->left = 300;
    note->top = 100;
    Plot::current().items.push_back(note);

    const Picture pic = TA::draw_export(*w);
    // Blue text in the note's box (125 x 40 units at the render's scale), nothing of it outside;
    // a letter drawn finer than the stage draws it may reach a part of a unit past its place.
    const double k = pic.width() / 720.0;
    const QRect box(int(299 * k), int(99 * k), int(126 * k), int(41 * k));
    int blue = 0, outside = 0;
    for (int y = 0; y < pic.height(); y += 2)
        for (int x = 0; x < pic.width(); x += 2)
            if (near(pic.pixel(x, y), QColor(0, 0, 200), 60))
                ++(box.contains(x, y) ? blue : outside);
    EXPECT_GT(blue, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(w->printText.font.family(), QStringLiteral("lucida grande"));
    EXPECT_FALSE(w->printText.font.bold());
    EXPECT_TRUE(w->printText.text.isEmpty());
}

// A text block keeps its size against the stage in print and export: typeset again at the
// output's scale, its ink spans what its picture on the stage spans, times the scale.
TEST_F(OutputTest, ATextBlockIsPrintedAtTheSizeTheStageShowsIt) {
    const QColor ink(0, 0, 200);
    TextStyle style;
    style.font = QStringLiteral("DejaVu Sans");
    style.size = 16;
    style.bold = true;
    style.color = ink;
    style.alignment = 1;
    auto note = std::make_shared<StageItem>();
    note->note = true;
    note->message = QStringLiteral("DRUM RISER");
    note->p = renderTextBlock(note->message, style); // as the text palette renders it
    note->notesize = 16;
    note->notebold = true;
    note->notecolor = ink;
    note->fontname = style.font;
    note->lined = 1;
    note->left = 200;
    note->top = 100;
    note->width = note->p.width();
    note->height = note->p.height();
    Plot::current().items.push_back(note);

    auto inkBounds = [&](const QImage &img) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (near(img.pixel(x, y), ink, 90))
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect onStage = inkBounds(note->p.image());
    ASSERT_GT(onStage.width(), 60);
    for (double scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QRect out = inkBounds(TA::compose(*w, scale, scale));
        EXPECT_NEAR(out.width(), onStage.width() * scale, 3 * scale);
        EXPECT_NEAR(out.height(), onStage.height() * scale, 3 * scale);
    }
}

// At the stage's own scale the output is the stage's rendering pixel for pixel: the floor, the
// grid, the curtain lowered by its depth handle and narrowed by its end handles, the legs at its
// ends, the drawing and the items all lie where the stage shows them. (The texts are typeset
// afresh, so the rows of the label and the band are left out of the comparison.)
TEST_F(OutputTest, AtOneToOneTheOutputIsTheStagesRendering) {
    w->bindDressingCommands();
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    place(QColor(0, 0, 180), 600, 380, 60, 60); // reaches into the band
    w->plot.gridShown = true;
    w->plot.gridStep = 36;
    Plot::current().gridPrinted = true;
    struct Case {
        const char *dressing;
        bool wings;
        const char *legs;
    };
    for (const Case &c :
         {Case{"curtain and legs", false, "Legsfour"}, Case{"curtain and wings", true, nullptr}}) {
        SCOPED_TRACE(c.dressing);
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainBackdrop")));
        if (c.wings) {
            ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainWings")));
        }
        if (c.legs) {
            ASSERT_TRUE(CommandDispatch::run(QString::fromLatin1(c.legs)));
        }
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainAdjust")));
        for (auto [handle, dx, dy] : {std::tuple<QWidget *, int, int>{w->curtainDepthHandle, 0, 30},
                                      {w->curtainLeftHandle, 50, 0},
                                      {w->curtainRightHandle, -70, 0}}) {
            for (QEvent::Type type :
                 {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
                const QPoint at = type == QEvent::MouseButtonPress ? QPoint(5, 5) : QPoint(5 + dx, 5 + dy);
                const Qt::MouseButtons held =
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent e(type, QPointF(at), handle->mapToGlobal(QPointF(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
                QApplication::sendEvent(handle, &e);
            }
        }
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("CurtainAdjust"))); // the handles go
        ASSERT_GT(w->curtainDepthHandle->y(), 0);
        ASSERT_GT(w->plot.rightWingX, 0);

        const QImage onStage = screen();
        const QImage out = TA::compose(*w, 1.0, 1.0).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(out.size(), onStage.size());
        const int labelTop = onStage.height() - Plot::current().bandHeight() - 22;
        int differ = 0;
        for (int y = 0; y < labelTop; ++y)
            for (int x = 0; x < onStage.width(); ++x)
                differ += (onStage.pixel(x, y) & 0xFFFFFF) != (out.pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(differ, 0);
        StageDressing::undress(w->plot, *w); // the next case starts bare
    }
}

// The stage-size label keeps its white box in every output, as the stage shows it: where its
// place just above the list band would lie over a floor's border, it shows inside the floor, so
// the border never strikes through its text and shows whole beside and below it.
TEST_F(OutputTest, TheSizeLabelSitsClearOfTheFloorsBorder) {
    // A floor whose green border runs beneath the label: its bottom edge and its right side.
    const QColor border(0, 160, 0);
    QImage floor(700, 412, QImage::Format_RGB32);
    floor.fill(QColor(235, 225, 200));
    {
        QPainter g(&floor);
        g.setPen(QPen(border, 4));
        g.drawRect(QRect(2, 2, floor.width() - 5, floor.height() - 5));
    }
    w->plot.floor = Picture(floor);
    w->plot.hasFloor = true;
    w->plot.floorTop = FloorPlacing::place(w->plot, *w, w->plot.floor, Plot::current().bandHeight());
    Plot::current().sizeLabelShown = true;
    w->do_measure();
    ASSERT_TRUE(w->sizeLabelControl->text().startsWith(QStringLiteral("Stage area: ")));
    const QRect label = w->sizeLabelControl->geometry();
    const int floorBottom = w->plot.floorTop + floor.height() - 3;
    const int bandTop = w->stageCanvas->height() - Plot::current().bandHeight();
    ASSERT_TRUE(
        QRect(label.x(), bandTop - 20, label.width(), label.height()).contains(label.x() + 20, floorBottom))
        << "the label's place above the band lies over the border";
    EXPECT_LT(label.bottom(), floorBottom - 2) << "the label shows above the border";

    auto isBorder = [](QRgb c) { return qGreen(c) - qRed(c) > 60 && qGreen(c) - qBlue(c) > 60; };
    auto isInk = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 200; };
    ScriptedDialogs dialogs;
    dialogs.saveFiles.push_back(path(QStringLiteral("label.jpg")));
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
    struct Case {
        const char *output;
        double scale;
        QImage image;
    };
    const Case cases[] = {
        {"print at 1:1", 1.0, TA::compose(*w, 1.0, 1.0)},
        {"print or PDF at 3 times", 3.0, TA::compose(*w, 3.0, 3.0)},
        {"JPEG", 1.0, QImage(path(QStringLiteral("label.jpg")))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.output);
        ASSERT_FALSE(c.image.isNull());
        const double s = c.scale;
        const QRect box(int(label.x() * s), int(label.y() * s), int(label.width() * s),
                        int(label.height() * s));
        const QRect inside = box.adjusted(int(2 * s), int(2 * s), -int(2 * s), -int(2 * s));
        int borderInside = 0, ink = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                borderInside += isBorder(c.image.pixel(x, y));
                ink += isInk(c.image.pixel(x, y));
            }
        EXPECT_EQ(borderInside, 0) << "the floor's border runs through the label";
        EXPECT_GT(ink, int(40 * s * s)) << "the label's text";
        EXPECT_TRUE(isBorder(c.image.pixel(int((label.x() - 10) * s), int((floorBottom + 0.5) * s))))
            << "the border beside the label";
    }
}

// An output at 1:1 draws the stage-size label pixel for pixel as the canvas shows it.
TEST_F(OutputTest, TheSizeLabelInAnOutputIsTheLabelOnTheCanvas) {
    useFloor(500, 300, QColor(150, 110, 70));
    Plot::current().sizeLabelShown = true;
    w->do_measure();
    ASSERT_FALSE(w->sizeLabelControl->text().isEmpty());
    const QRect label = w->sizeLabelControl->geometry();
    const QImage shown = w->sizeLabelControl->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage composed = TA::compose(*w, 1.0, 1.0).copy(label).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), composed.size());
    EXPECT_EQ(shown, composed);
}

TEST_F(OutputTest, EmptyPlotLeavesTheTypesetterAlone) {
    w->printText.font = QFont(QStringLiteral("DejaVu Serif"));
    TA::draw_export(*w);
    EXPECT_EQ(w->printText.font.family(), QStringLiteral("DejaVu Serif"));
}

// The composition is shared out among threads by strips of the raster, and its text blocks among
// threads of their own; whatever the number of threads, every pixel comes out the same, items and
// notes that cross a strip's edge included.
TEST_F(OutputTest, CompositionIsTheSameOnOneThreadAndOnMany) {
    useFloor(500, 300, QColor(150, 110, 70));
    w->plot.gridShown = true;
    w->plot.gridStep = 18;
    Plot::current().gridPrinted = true;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> size(5, 90), x(-20, 700), y(-20, 560), colour(0, 255);
    for (int i = 0; i < 150; ++i) {
        // Round pictures, so the smooth resampling of their edges is part of what is compared.
        const int width = size(rng), height = size(rng);
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter g(&img);
            g.setRenderHint(QPainter::Antialiasing);
            g.setBrush(QColor(colour(rng), colour(rng), colour(rng)));
            g.drawEllipse(0, 0, width - 1, height - 1);
        }
        place(Qt::white, x(rng), y(rng), width, height);
        Plot::current().items.back()->p = Picture(img, 1);
    }
    auto note = std::make_shared<StageItem>();
    note->note = true;
    note->message = QStringLiteral("DRUM RISER\nstage left");
    note->notesize = 14;
    note->fontname = QStringLiteral("DejaVu Sans");
    note->p = Picture(120, 40);
    note->left = 300;
    note->top = 150;
    Plot::current().items.push_back(note);
    // More blocks, in other fonts, sizes and colours, typeset on several threads.
    const char *fonts[] = {"DejaVu Serif", "DejaVu Sans Mono", "System"};
    for (int i = 0; i < 6; ++i) {
        auto more = std::make_shared<StageItem>(*note);
        more->message = QStringLiteral("Monitor %1\nwedge").arg(i);
        more->fontname = QString::fromLatin1(fonts[i % 3]);
        more->notesize = 9 + 5 * i;
        more->notebold = i % 2 == 1;
        more->notecolor = QColor(40 * i, 0, 120);
        more->left = 40 + 110 * i;
        more->top = 60 + 70 * i;
        Plot::current().items.push_back(more);
    }

    struct Case {
        double xs, ys;
    };
    for (const Case &c : {Case{10.0 / 3, 10.0 / 3}, Case{2.0, 2.0}, Case{1.0, 1.0}}) {
        SCOPED_TRACE("at " + std::to_string(c.xs));
        StripComposer::setThreads(1);
        const QImage one = TA::compose(*w, c.xs, c.ys);
        StripComposer::setThreads(7);
        const QImage many = TA::compose(*w, c.xs, c.ys);
        StripComposer::setThreads(0);
        ASSERT_FALSE(one.isNull());
        EXPECT_EQ(one.size(), QSize(int(720 * c.xs), int(576 * c.ys)));
        EXPECT_TRUE(one == many) << "the strips' edges show";
        EXPECT_NE(one.pixel(one.width() / 2, one.height() / 3), qRgb(255, 255, 255)) << "something was drawn";
    }
}

// A JPEG's page is shrunk from the composition strip by strip as the strips are finished: the
// same pixels as the composition shrunk whole, on one thread and on many, and the same where
// the page is shrunk otherwise (a tall stage's, one that is no whole fraction of the raster).
TEST_F(OutputTest, ThePageShrunkAsTheCompositionIsFinishedIsTheWholeShrunk) {
    placeScattered(9, 80);
    struct Case {
        QSize stage, page;
        int threads;
    } cases[] = {{{720, 576}, {720, 576}, 1},
                 {{720, 576}, {720, 576}, 7},
                 {{720, 900}, {576, 720}, 7},
                 {{700, 500}, {720, 514}, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.stage.width()) + " x " + std::to_string(c.stage.height()));
        w->setStageSize(c.stage.width(), c.stage.height());
        StripComposer::setThreads(c.threads);
        OutputRaster::ShrinkAsFinished along(c.page);
        const Picture rendered = TA::draw_export(*w);
        StripComposer::setThreads(0);
        ASSERT_FALSE(rendered.isNull());
        const QImage fused = along.take(rendered.image());
        const QImage whole = OutputRaster::shrink(rendered.image(), c.page);
        ASSERT_EQ(fused.size(), c.page);
        EXPECT_TRUE(fused == whole);
    }
}

// A step that fails on a helper thread (out of memory, say) ends neither the program nor the
// other strips: the run says the raster is incomplete.
TEST(StripComposerTest, AFailingStepIsReportedNotFatal) {
    QImage raster(200, 1000, QImage::Format_RGB32);
    StripComposer strips;
    strips.add({}, [](QPainter &g) { g.fillRect(0, 0, 200, 1000, Qt::white); });
    strips.add(QRect(0, 900, 200, 100), [](QPainter &) { throw std::bad_alloc(); });
    StripComposer::setThreads(4);
    EXPECT_FALSE(strips.run(raster));
    EXPECT_TRUE(strips.empty()) << "the queue is used up either way";
    strips.add({}, [](QPainter &g) { g.fillRect(0, 0, 200, 1000, Qt::blue); });
    EXPECT_TRUE(strips.run(raster));
    StripComposer::setThreads(0);
    EXPECT_EQ(raster.pixel(100, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(raster.pixel(100, 990), QColor(Qt::blue).rgb());
}

namespace {
int grey(QRgb c) {
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}
} // namespace

// Exports lie on the stage's pixel edges: a one-pixel line the user draws on row 300 is row 300
// of the JPEG, no grey half rows beside it, and in the PDF it covers exactly the picture rows of
// point 300, the picture filling the page at a whole number of its pixels to a point.
TEST_F(OutputTest, AOnePixelLineLandsOnWholeRowsInJpegAndPdf) {
    w->bindDressingCommands();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    place(QColor(200, 0, 0), 600, 100, 20, 20); // something on the plot
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("WindowDrawWindow")));
    DrawingPalette *palette = DrawingPalette::existing();
    ASSERT_NE(palette, nullptr);
    palette->RadioLine->click();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}) {
        const QPoint at = type == QEvent::MouseButtonPress ? QPoint(100, 300) : QPoint(500, 300);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), w->drawingLayer->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(w->drawingLayer, &e);
    }
    QApplication::processEvents(); // the drawing canvas shows the line, as it does while the user draws
    palette->donebutton->click();
    QApplication::processEvents();

    const QImage onStage = screen();
    const int ink = grey(onStage.pixel(300, 300));
    ASSERT_LT(ink, 200) << "the line on the stage";
    ASSERT_EQ(grey(onStage.pixel(300, 299)), 255);
    ASSERT_EQ(grey(onStage.pixel(300, 301)), 255);

    ScriptedDialogs dialogs;
    dialogs.saveFiles = {path(QStringLiteral("line.jpg")), path(QStringLiteral("line.pdf"))};
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsPDF")));
    ASSERT_TRUE(dialogs.shown.isEmpty());

    const QImage jpeg = QImage(path(QStringLiteral("line.jpg"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(jpeg.size(), QSize(720, 576));
    for (int x : {150, 300, 450}) {
        EXPECT_NEAR(grey(jpeg.pixel(x, 300)), ink, 12) << x;
        EXPECT_GT(grey(jpeg.pixel(x, 299)), 240) << x;
        EXPECT_GT(grey(jpeg.pixel(x, 301)), 240) << x;
    }

    const QByteArray pdf = readAll(path(QStringLiteral("line.pdf")));
    EXPECT_EQ(pdfPicturePlace(pdf), QRectF(0, 0, 720, 576));
    const QImage picture = pdfImage(pdf);
    ASSERT_FALSE(picture.isNull());
    const int k = picture.width() / 720;
    ASSERT_GE(k, 1);
    ASSERT_EQ(picture.size(), QSize(720 * k, 576 * k)) << "whole pixels to a point";
    for (int x : {150, 300, 450}) {
        for (int row = 300 * k; row < 301 * k; ++row)
            EXPECT_NEAR(grey(picture.pixel(x * k, row)), ink, 12) << x << " row " << row;
        EXPECT_GT(grey(picture.pixel(x * k, 300 * k - 2)), 240) << x;
        EXPECT_GT(grey(picture.pixel(x * k, 301 * k + 1)), 240) << x;
    }
}

namespace {
// Where dark ink lies in `area` of `image`, and how many lines of it there are (runs of rows
// with ink, apart by rows without).
struct Ink {
    QRect box;
    int lines = 0;
};
Ink inkIn(const QImage &image, const QRect &area) {
    Ink ink;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool any = false;
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128) {
                ink.box |= QRect(x, y, 1, 1);
                any = true;
            }
        ink.lines += any && !inLine;
        inLine = any;
    }
    return ink;
}
} // namespace

// A text block made larger with the palette's bigger-text button twice keeps its words and its
// lines in every output: laid out once, it is the same block in the JPEG and the PDF as on the
// stage, its last word included.
TEST_F(OutputTest, AnEnlargedTextBlockHasTheSameLinesInEveryOutput) {
    StageCommands::bindPalettes(*w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("EditAddText")));
    TextPalette *palette = TextPalette::existing();
    ASSERT_NE(palette, nullptr);
    palette->textplace1->setPlainText(QStringLiteral("Monitor world SR two wedges"));
    for (int i = 0; i < 2; ++i)
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(5, 5), palette->canbig->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(palette->canbig, &e);
        }
    ASSERT_EQ(palette->textplace1->textSize(), 16);
    QApplication::processEvents();
    const int shown = linesShown(*palette->textplace1);
    palette->acceptButton->click();
    QApplication::processEvents();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(200, 150), w->stageCanvas->mapToGlobal(QPointF(200, 150)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QApplication::sendEvent(w->stageCanvas, &e);
    }
    QApplication::processEvents();
    ASSERT_FALSE(Plot::current().items.empty());
    const StageItem &block = *Plot::current().items.back();
    ASSERT_TRUE(block.note);
    const QRect around =
        QRect(block.left, block.top, block.p.width(), block.p.height()).adjusted(-8, -8, 40, 40);
    const Ink onStage = inkIn(screen(), around);
    ASSERT_EQ(onStage.lines, shown) << "the lines the palette's entry showed";
    ASSERT_GT(onStage.box.width(), 150);

    ScriptedDialogs dialogs;
    dialogs.saveFiles = {path(QStringLiteral("block.jpg")), path(QStringLiteral("block.pdf"))};
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsJPG")));
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("ExportAsPDF")));
    ASSERT_TRUE(dialogs.shown.isEmpty());

    const Ink jpeg = inkIn(QImage(path(QStringLiteral("block.jpg"))), around);
    EXPECT_EQ(jpeg.lines, onStage.lines);
    EXPECT_NEAR(jpeg.box.left(), onStage.box.left(), 2);
    EXPECT_NEAR(jpeg.box.right(), onStage.box.right(), 2) << "the last word";
    EXPECT_NEAR(jpeg.box.height(), onStage.box.height(), 2);

    const QImage pdf = pdfImage(readAll(path(QStringLiteral("block.pdf"))));
    ASSERT_FALSE(pdf.isNull());
    const int k = pdf.width() / 720;
    const Ink paper = inkIn(pdf, QRect(around.topLeft() * k, around.size() * k));
    EXPECT_EQ(paper.lines, onStage.lines);
    EXPECT_NEAR(paper.box.left(), onStage.box.left() * k, 2 * k);
    EXPECT_NEAR(paper.box.right(), (onStage.box.right() + 1) * k, 2 * k) << "the last word";
}
