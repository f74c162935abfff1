/*
 * Packs labelled pictures left to right into rows and pages, then paints each page as an image.
 * The first pass only records positions and headings, and the second draws them, because every
 * title needs the final page count. Entries keep the order given, and the records refer to them by
 * index.
 */
#include "core_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace art {

namespace {

// The label band holds two text lines under each picture, so a row of 50-pixel pictures moves y
// down by 50 + 24 + 12 = 86.
constexpr int kGap = 12, kLabelHeight = 24, kHeadingHeight = 26, kTitleHeight = 34;

struct Placed {
    int entry;
    QPoint at;
};

struct Page {
    std::vector<Placed> placed;
    std::vector<std::pair<QPoint, QString>> headings;
    int height = 0;
};

} // namespace

void cornerTicks(QPainter &p, const QRect &r) {
    p.setPen(QColor(200, 200, 210));
    for (const QPoint c : {r.topLeft() + QPoint(-1, -1), r.topRight() + QPoint(1, -1),
                           r.bottomLeft() + QPoint(-1, 1), r.bottomRight() + QPoint(1, 1)}) {
        // Ticks start one pixel outside the corner and run inward beside the edge: a rect covering
        // x 12 to 31 gets top ticks over x 11 to 14 and 29 to 32.
        const int dx = c.x() < r.center().x() ? 1 : -1, dy = c.y() < r.center().y() ? 1 : -1;
        p.drawLine(c, c + QPoint(3 * dx, 0));
        p.drawLine(c, c + QPoint(0, 3 * dy));
    }
}

std::vector<QImage> layoutSheets(const QString &title, const std::vector<SheetEntry> &entries, int pageWidth,
                                 int pageHeight) {
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(10);
    QFont headFont(QStringLiteral("DejaVu Sans"));
    headFont.setPixelSize(15);
    headFont.setBold(true);
    const QFontMetrics labelMetrics(labelFont);

    std::vector<Page> pages(1);
    int x = kGap, y = kTitleHeight, rowHeight = 0;
    QString section;
    auto newRow = [&] {
        y += rowHeight + kLabelHeight + kGap;
        x = kGap;
        rowHeight = 0;
    };
    for (int i = 0; i < int(entries.size()); ++i) {
        const SheetEntry &e = entries[size_t(i)];
        // A long label widens its cell to 140 pixels at most, matching the limit used for eliding
        // below: a 40-pixel picture with a 200-pixel label takes 140.
        const int cellWidth = qMax(e.image.width(), qMin(140, labelMetrics.horizontalAdvance(e.label)));
        // Only the previous entry's section is compared, so a section that comes back later gets
        // another heading.
        const bool newSection = e.section != section;
        if (newSection || x + cellWidth > pageWidth - kGap)
            newRow();
        const int need = (newSection ? kHeadingHeight : 0) + e.image.height() + kLabelHeight + kGap;
        // A page without pictures is never broken, so an entry taller than a whole page is still
        // placed and gets clipped.
        if (y + need > pageHeight && !pages.back().placed.empty()) {
            pages.back().height = pageHeight;
            pages.emplace_back();
            y = kTitleHeight;
            x = kGap;
            rowHeight = 0;
        }
        if (newSection) {
            pages.back().headings.push_back({QPoint(kGap, y + 18), e.section});
            y += kHeadingHeight;
            section = e.section;
        }
        pages.back().placed.push_back({i, QPoint(x, y)});
        x += cellWidth + kGap;
        rowHeight = qMax(rowHeight, e.image.height());
    }
    // The last page shrinks to its content; with no entries it is a title alone, 34 + 24 + 12 = 70
    // pixels high if pageHeight allows.
    pages.back().height = qMin(pageHeight, y + rowHeight + kLabelHeight + kGap);

    std::vector<QImage> out;
    for (size_t n = 0; n < pages.size(); ++n) {
        const Page &page = pages[n];
        QImage sheet(pageWidth, qMax(page.height, kTitleHeight + 10), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(headFont);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QPoint(kGap, 22),
                   QStringLiteral("%1 — page %2 of %3").arg(title).arg(n + 1).arg(pages.size()));
        for (const auto &[at, text] : page.headings)
            p.drawText(at, text);
        p.setFont(labelFont);
        for (const Placed &pl : page.placed) {
            const SheetEntry &e = entries[size_t(pl.entry)];
            const QRect r(pl.at, e.image.size());
            cornerTicks(p, r);
            p.drawImage(pl.at, e.image);
            // The ticks left their own pen colour set, so the label needs its own.
            p.setPen(QColor(90, 90, 90));
            const QString text = labelMetrics.elidedText(e.label, Qt::ElideRight, qMax(r.width(), 140));
            p.drawText(QPoint(pl.at.x(), r.bottom() + 13), text);
            p.setPen(QColor(150, 150, 150));
            p.drawText(QPoint(pl.at.x(), r.bottom() + 23),
                       QStringLiteral("%1×%2").arg(e.image.width()).arg(e.image.height()));
        }
        out.push_back(sheet);
    }
    return out;
}

} // namespace art
