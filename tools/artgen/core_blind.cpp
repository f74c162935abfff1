/*
 * Draws a repeatable random sample of front views as numbered sheets and stores the answers in a
 * separate table. writeBlindTest picks the sample once, renders it at two scales, has blindSheets
 * lay out each set, and passes the same sample to blindKey. That shared order is what makes a
 * number mean the same picture on both sets of sheets and in the key. A folder that cannot be
 * created ends the run; later write failures are collected in the report.
 */
#include "core_blind.h"

#include "core_render.h"
#include "core_sheet.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QRandomGenerator>
#include <QSaveFile>

namespace art {

namespace {

// Pixels on the sheet at either scale: the space between cells, the strip above a picture that
// holds its number, and the band kept for the heading.
constexpr int kGap = 14, kNumberHeight = 16, kTitleHeight = 34;

bool isStageFront(const Item &item) {
    return (item.role == QLatin1String("item") || item.role == QLatin1String("interface+item-front")) &&
           item.view == QLatin1String("front");
}

// Two feet, each foot a black or grey block with a tick, labelled in feet.
void drawScaleBar(QPainter &p, QPoint at, double pixelsPerFoot) {
    p.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(at + QPoint(0, 4), QStringLiteral("scale:"));
    // The bar starts after the measured label, so it stays clear of the text whatever the font's
    // width.
    const double x = at.x() + p.fontMetrics().horizontalAdvance(QStringLiteral("scale: ")) + 2;
    for (int foot = 0; foot < 2; ++foot) {
        const QRectF block(x + foot * pixelsPerFoot, at.y() - 3, pixelsPerFoot, 5);
        p.fillRect(block, foot == 0 ? QColor(30, 30, 30) : QColor(150, 150, 150));
        p.drawLine(QPointF(block.left(), at.y() - 6), QPointF(block.left(), at.y() + 3));
    }
    // The loop ticks only the left edge of each block, so the bar's right end needs its own tick.
    p.drawLine(QPointF(x + 2 * pixelsPerFoot, at.y() - 6), QPointF(x + 2 * pixelsPerFoot, at.y() + 3));
    p.drawText(QPointF(x + 2 * pixelsPerFoot + 6, at.y() + 4), QStringLiteral("2 ft (1 ft a block)"));
    p.restore();
}

} // namespace

std::vector<size_t> blindSample(const std::vector<Item> &items, int count, quint32 seed) {
    std::vector<size_t> fronts;
    for (size_t i = 0; i < items.size(); ++i)
        if (isStageFront(items[i]))
            fronts.push_back(i);
    // Fisher-Yates with Qt's seeded generator: the same seed gives the same sample everywhere,
    // which std::shuffle does not promise.
    QRandomGenerator random(seed);
    // Each step swaps a random entry from the first i into place i - 1, which is then final. Four
    // fronts take draws below 4, 3 and 2; with none or one the loop does not run.
    for (size_t i = fronts.size(); i > 1; --i)
        std::swap(fronts[i - 1], fronts[random.bounded(quint32(i))]);
    // Cutting after the full shuffle means that, for the same items and seed, a sample of 10 is
    // the start of a sample of 20. A negative count gives an empty sample.
    fronts.resize(std::min(fronts.size(), size_t(std::max(0, count))));
    return fronts;
}

std::vector<QImage> blindSheets(const QString &title, const std::vector<QImage> &pictures, int pageWidth,
                                int pageHeight, double pixelsPerFoot) {
    struct Placed {
        int index;
        QPoint at;
    };
    // Starting with one empty page means that even an empty picture list yields a sheet with its
    // heading.
    std::vector<std::vector<Placed>> pages(1);
    int x = kGap, y = kTitleHeight, rowHeight = 0;
    for (int i = 0; i < int(pictures.size()); ++i) {
        const QSize size = pictures[size_t(i)].size();
        // A narrow picture still gets a cell 30 pixels wide, which leaves room for its number.
        const int cellWidth = std::max(size.width(), 30);
        // On a page 1400 wide the limit is 1386: a 100-pixel cell at x = 1300 would end at 1400,
        // so it starts the next row, below the tallest picture of this one.
        if (x + cellWidth > pageWidth - kGap) {
            x = kGap;
            y += rowHeight + kNumberHeight + kGap;
            rowHeight = 0;
        }
        // With a page height of 1000 the limit is 986: a 300-pixel picture at y = 700 would reach
        // 1016 and opens a new page. The test for an empty page keeps a picture too tall for any
        // page from leaving a blank sheet before it.
        if (y + kNumberHeight + size.height() > pageHeight - kGap && !pages.back().empty()) {
            pages.emplace_back();
            x = kGap;
            y = kTitleHeight;
            rowHeight = 0;
        }
        pages.back().push_back({i, QPoint(x, y)});
        x += cellWidth + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }

    QFont numberFont(QStringLiteral("DejaVu Sans"));
    numberFont.setPixelSize(11);
    numberFont.setBold(true);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    std::vector<QImage> out;
    for (size_t n = 0; n < pages.size(); ++n) {
        // The sheet ends one gap below its lowest picture, so a part-filled page comes out
        // shorter, and never exceeds pageHeight.
        int bottom = kTitleHeight + 10;
        for (const Placed &pl : pages[n])
            bottom = std::max(bottom, pl.at.y() + kNumberHeight + pictures[size_t(pl.index)].height() + kGap);
        QImage sheet(pageWidth, std::min(pageHeight, bottom), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(titleFont);
        p.setPen(QColor(40, 40, 40));
        const QString heading = QStringLiteral("%1 — page %2 of %3").arg(title).arg(n + 1).arg(pages.size());
        p.drawText(QPoint(kGap, 22), heading);
        if (pixelsPerFoot > 0) {
            // On a plot every picture stands at real size beside the others, so a reader judges
            // size too (a viola is longer than a violin); the bar gives the sheet that scale.
            const int x0 = kGap + p.fontMetrics().horizontalAdvance(heading) + 30;
            drawScaleBar(p, QPoint(x0, 16), pixelsPerFoot);
        }
        p.setFont(numberFont);
        for (const Placed &pl : pages[n]) {
            const QImage &picture = pictures[size_t(pl.index)];
            p.setPen(QColor(30, 60, 150));
            p.drawText(QPoint(pl.at.x(), pl.at.y() + 11), QString::number(pl.index + 1));
            const QRect r(pl.at + QPoint(0, kNumberHeight), picture.size());
            cornerTicks(p, r);
            p.drawImage(r.topLeft(), picture);
        }
        out.push_back(sheet);
    }
    return out;
}

// Row n + 1 describes sample[n], the same numbering blindSheets prints, provided its pictures were
// rendered in sample order.
QByteArray blindKey(const std::vector<Item> &items, const std::vector<size_t> &sample) {
    QByteArray key("number\tfile\titem\tcategory\n");
    for (size_t n = 0; n < sample.size(); ++n) {
        const Item &item = items[sample[n]];
        // The three strings go into one arg call, which fills them in a single pass, so a label
        // containing something like %4 is not expanded again.
        key +=
            QStringLiteral("%1\t%2\t%3\t%4\n").arg(n + 1).arg(item.file, item.label, item.category).toUtf8();
    }
    return key;
}

BlindReport writeBlindTest(const std::vector<Item> &items, const QString &dir, int count, quint32 seed) {
    BlindReport report;
    if (!QDir().mkpath(dir)) {
        report.errors << QStringLiteral("cannot create folder %1").arg(dir);
        return report;
    }
    // Sheets of an earlier sample would be mixed into this one's numbering.
    for (const QString &old : QDir(dir).entryList({QStringLiteral("sheet-*.png")}, QDir::Files))
        QFile::remove(QDir(dir).filePath(old));

    const std::vector<size_t> sample = blindSample(items, count, seed);
    const struct {
        double scale;
        const char *stem;
        const char *title;
        int width, height;
    } sizes[] = {{1.0, "sheet-1x", "Name each picture (1x, screen)", 1400, 1000},
                 {3.0, "sheet-3x", "Name each picture (3x, print)", 2400, 2400}};
    for (const auto &s : sizes) {
        std::vector<QImage> pictures;
        for (size_t i : sample)
            pictures.push_back(renderItem(items[i], s.scale));
        // The feet-to-pixels factor grows with the render scale, so the bar matches the pictures
        // on both sets.
        const auto pages = blindSheets(QStringLiteral("%1, seed %2").arg(QLatin1String(s.title)).arg(seed),
                                       pictures, s.width, s.height, kPixelsPerFoot * s.scale);
        for (size_t n = 0; n < pages.size(); ++n) {
            const QString path =
                QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(s.stem)).arg(n + 1));
            if (!pages[n].save(path, "PNG"))
                report.errors << QStringLiteral("cannot write %1").arg(path);
        }
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier key.tsv as
    // it was.
    QSaveFile key(QDir(dir).filePath(QStringLiteral("key.tsv")));
    if (!key.open(QIODevice::WriteOnly) || key.write(blindKey(items, sample)) < 0 || !key.commit())
        report.errors << QStringLiteral("cannot write %1: %2").arg(key.fileName(), key.errorString());
    // Counts the pictures sampled, whether or not each sheet could be saved; callers must look at
    // `errors` for that.
    report.pictures = int(sample.size());
    return report;
}

} // namespace art
