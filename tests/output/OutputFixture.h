#pragma once
// A fresh application and stage window per test with the output commands bound, a printer
// that writes PDF files into the test's folder, and helpers to place items and read files.
#include "common/PdfPrinter.h"
#include "common/StageSession.h"
#include "document/PlotState.h"
#include "library/FloorPlacing.h"
#include "stage/EditCommands.h"

#include "dialogs/PrinterSeam.h"
#include "inputlist/ListWriting.h"
#include "menus/CommandDispatch.h"
#include "output/ListBandScaled.h"
#include "output/PlotRender.h"
#include "output/RasterPlot.h"
#include "platform/Dialogs.h"
#include "program/StageCommands.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <vector>

// Reaches the window's protected composition and what its outputs keep (the class names this
// struct its friend).
struct StageWindowTestAccess {
    // What the window's own binding of the Edit menu tells it of Select All and Resize mode.
    static EditGestures editGestures(StageWindow &w) {
        return {[&w] { w.canvasInput->noteAllSelected(); }, [&w] { w.canvasInput->beginResizeMode(); }};
    }
    static QString &printsettings(StageWindow &w) { return w.outputs.pageSetup; }
    static double xps(StageWindow &w) { return w.outputs.xs; }
    static double yps(StageWindow &w) { return w.outputs.ys; }
    static QPrinter *thePS(StageWindow &w) { return w.printers.asked.get(); }
    // Grid list page `n` at the scale from the running edge `edge`, as an output draws it.
    static void WriteBigColumnList(StageWindow &w, std::int32_t &edge, int n, double xs, double ys,
                                   QPainter &g) {
        drawGridPageScaled(g, w.plot, n, w.stageCanvas->size(), Plot::current().bandHeight(), xs, ys, edge,
                           w.printText);
    }
    // The free-text list's band at the scale, as an output draws it.
    static void WriteBigList(StageWindow &w, double xs, double ys, QPainter &g) {
        drawFreeTextBandScaled(g, freeTextBand(w.plot, w.stageCanvas->width(), Plot::current().bandHeight()),
                               w.stageCanvas->height(), xs, ys);
    }
    // The render an export makes.
    static Picture draw_export(StageWindow &w) {
        return PlotRender::forExport(w.composer.composition(w.plot, w.scene()), w.plot, w.outputs);
    }
    // Only `layers` of the plot composed at the scale, by strips as an output composes them;
    // `drawing`, when given, is the drawing layer as replayed beforehand.
    static QImage composeOnly(StageWindow &w, double xs, double ys, std::initializer_list<PlotLayer> layers,
                              const Picture &drawing = {}) {
        QImage raster(toInt32(w.stageCanvas->width() * xs), toInt32(w.stageCanvas->height() * ys),
                      QImage::Format_RGB32);
        RasterPlot plot(raster, xs, ys, layers);
        plot.drawingLayer = drawing;
        return w.composer.compose(w.plot, w.scene(), plot) && plot.finish() ? raster : QImage();
    }
    static QImage compose(StageWindow &w, double xs, double ys) {
        return PlotRender::compose(w.composer.composition(w.plot, w.scene()), w.plot, xs, ys).image();
    }
};
using TA = StageWindowTestAccess;

class OutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app = StageSession::freshApp();
        w = &StageSession::roomyStage();
        printDpi = 144;
        PrinterSeam::Hooks h;
        h.newSetup = [this] { return PdfPrinter::make(printed(), printDpi); };
        h.printDialog = [this](QPrinter &, QWidget *) { return answerPrint; };
        h.pageSetupDialog = [this](QPrinter &, QWidget *) { return answerPageSetup; };
        PrinterSeam::install(h);
        Dialogs::forgetFolder();
        PlotState::markSaved(); // the plot as the test starts it is the saved one
    }
    void TearDown() override {
        PrinterSeam::reset();
        StageSession::closeAll(app);
    }

    QImage screen() { return StageSession::canvasOnScreen(*w); }

    QString printed() const { return dir.filePath(QStringLiteral("printed.pdf")); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // A made stage floor of one colour, in use and placed as the program places it.
    void useFloor(int width, int height, const QColor &colour) {
        QImage floor(width, height, QImage::Format_RGB32);
        floor.fill(colour);
        w->plot.floor = Picture(floor);
        w->plot.hasFloor = true;
        w->plot.floorTop = FloorPlacing::place(w->plot, *w, w->plot.floor, Plot::current().bandHeight());
    }

    // A placed item: a solid `colour` block w x h at (left, top).
    static void place(const QColor &colour, int left, int top, int width, int height) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        auto it = std::make_shared<StageItem>();
        it->p = Picture(img, 1);
        it->left = left;
        it->top = top;
        it->width = width;
        it->height = height;
        it->label = QStringLiteral("block");
        Plot::current().items.push_back(it);
    }

    // `count` blocks of colours, sizes and places drawn from `seed`, some reaching past the stage.
    static void placeScattered(unsigned seed, int count) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> size(5, 90), x(-20, 700), y(-20, 860), colour(0, 255);
        for (int i = 0; i < count; ++i) {
            const int width = size(rng), height = size(rng);
            place(QColor(colour(rng), colour(rng), colour(rng)), x(rng), y(rng), width, height);
        }
    }

    static QByteArray readAll(const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Pages of a PDF file: its page objects ("/Type /Page", not "/Pages").
    static int pdfPages(const QByteArray &pdf) {
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
        return int(QString::fromLatin1(pdf).count(page));
    }
    // The page's media box [x0 y0 x1 y1].
    static QRectF mediaBox(const QByteArray &pdf) {
        static const QRegularExpression box(QStringLiteral(
            "/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]"));
        const auto m = box.match(QString::fromLatin1(pdf));
        if (!m.hasMatch())
            return {};
        return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    // Where the page's one picture lies, in points from the page's top-left corner: its
    // drawing commands replayed (q, Q and cm) up to the picture's Do. Empty when there is none.
    static QRectF pdfPicturePlace(const QByteArray &pdf) {
        const double pageHeight = mediaBox(pdf).height();
        for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 6)) {
            if (at >= 3 && pdf.mid(at - 3, 3) == "end")
                continue;
            qsizetype start = at + 6;
            while (start < pdf.size() && (pdf[start] == '\r' || pdf[start] == '\n'))
                ++start;
            const qsizetype end = pdf.indexOf("endstream", start);
            if (end < 0)
                break;
            // Flate data behind the length header qUncompress wants (a guess it grows from).
            const QByteArray text = qUncompress(QByteArray("\0\0\x10\0", 4) + pdf.mid(start, end - start));
            if (text.isEmpty() || !text.contains(" Do") || text.size() > 100000)
                continue;
            std::vector<QTransform> saved;
            QTransform ctm;
            std::vector<double> numbers;
            for (const QByteArray &word : text.simplified().split(' ')) {
                bool isNumber = false;
                const double v = word.toDouble(&isNumber);
                if (isNumber) {
                    numbers.push_back(v);
                    continue;
                }
                if (word == "q") {
                    saved.push_back(ctm);
                } else if (word == "Q" && !saved.empty()) {
                    ctm = saved.back();
                    saved.pop_back();
                } else if (word == "cm" && numbers.size() >= 6) {
                    const double *m = numbers.data() + numbers.size() - 6;
                    ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * ctm;
                } else if (word == "Do") {
                    const QRectF box = ctm.mapRect(QRectF(0, 0, 1, 1));
                    return QRectF(box.left(), pageHeight - box.bottom(), box.width(), box.height());
                }
                numbers.clear();
            }
        }
        return {};
    }
    // The page's one picture, decoded: a JPEG stream as it is, a deflated one as its raw RGB rows.
    static QImage pdfImage(const QByteArray &pdf) {
        static const QRegularExpression image(
            QStringLiteral("/Subtype\\s*/Image([^>]*?)>>\\s*stream\\r?\\n"));
        const auto m = image.match(QString::fromLatin1(pdf));
        if (!m.hasMatch())
            return {};
        const QString dict = m.captured(1);
        static const QRegularExpression width(QStringLiteral("/Width\\s+(\\d+)")),
            height(QStringLiteral("/Height\\s+(\\d+)"));
        const int w = width.match(dict).captured(1).toInt();
        const int h = height.match(dict).captured(1).toInt();
        const qsizetype start = m.capturedEnd(0);
        const qsizetype end = pdf.indexOf("endstream", start);
        const QByteArray data = pdf.mid(start, end - start);
        if (dict.contains(QLatin1String("DCTDecode")))
            return QImage::fromData(data, "JPEG").convertToFormat(QImage::Format_RGB32);
        QByteArray sized(4, 0);
        const quint32 n = quint32(w) * quint32(h) * 3;
        sized[0] = char(n >> 24);
        sized[1] = char(n >> 16);
        sized[2] = char(n >> 8);
        sized[3] = char(n);
        const QByteArray raw = qUncompress(sized + data);
        if (raw.size() < qsizetype(n))
            return {};
        QImage out(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const char *c = raw.constData() + (qsizetype(y) * w + x) * 3;
                out.setPixel(x, y, qRgb(uchar(c[0]), uchar(c[1]), uchar(c[2])));
            }
        return out;
    }
    static bool near(QRgb c, QColor want, int tolerance = 40) {
        return std::abs(qRed(c) - want.red()) <= tolerance &&
               std::abs(qGreen(c) - want.green()) <= tolerance &&
               std::abs(qBlue(c) - want.blue()) <= tolerance;
    }

    QTemporaryDir dir;
    std::unique_ptr<App> app;
    StageWindow *w = nullptr;
    int printDpi = 144;
    bool answerPrint = true;
    bool answerPageSetup = true;
};
