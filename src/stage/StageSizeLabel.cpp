#include "stage/StageSizeLabel.h"

#include "app/Globals.h"
#include "library/StageFloors.h"
#include "platform/CanvasControl.h"
#include "stage/ProgramHooks.h"
#include "plot/StageArea.h"
#include "stage/StageWindow.h"

#include <QLabel>

StageSizeLabel::StageSizeLabel(StageWindow &window) : w_(window) {}

QLabel *StageSizeLabel::make() {
    auto *label = new QLabel(w_.Canvas1);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white); // the stage's own white
    label->setPalette(palette);
    label->setGeometry(555, 392, 158, 18);
    return label;
}

void StageSizeLabel::showIfDue() {
    QLabel &label = *w_.StaticText1;
    const bool shown = Plot::current().sizeLabelShown && !label.text().isEmpty();
    if (label.isVisibleTo(label.parentWidget()) != shown)
        label.setVisible(shown);
}

// The label sits just above the band, or, where it would cross the floor's frame there, inside
// the floor clear of it. Moved only when that changes.
void StageSizeLabel::place() {
    const Plot &plot = w_.plot;
    const int above = w_.Canvas1->height() - G.band_height - 20;
    QRect floor;
    if (plot.hasFloor && !plot.floor.isNull() && !plot.floorShown().isNull()) {
        // The curtain is composed round the floor: above it, and as far out on either side.
        const Picture &shown = plot.floorShown();
        const QPoint in((shown.width() - plot.floor.width()) / 2, shown.height() - plot.floor.height());
        floor = QRect(plot.floorShownAt(w_.Canvas1->size(), G.band_height) + in,
                      QSize(plot.floor.width(), plot.floor.height()));
    }
    const QPoint to = StageArea::labelPlace(QRect(QPoint(w_.StaticText1->x(), above), w_.StaticText1->size()),
                                            floor, StageFloors::edges());
    if (w_.StaticText1->pos() != to)
        w_.StaticText1->move(to);
}

void StageSizeLabel::measure() {
    const Plot &plot = w_.plot;
    const int W = w_.Canvas1->width();
    const int H = w_.Canvas1->height();
    const int B = G.band_height;
    const long long wide = StageArea::wholeUnits(W, G.metric);
    const long long deep = StageArea::wholeUnits(H - B, G.metric);
    place();
    if (Plot::current().sizeLabelShown && !plot.showAs)
        w_.StaticText1->setText(
            StageArea::labelText(QString::number(wide), QString::number(deep), G.metric));
    else if (plot.showAs)
        w_.StaticText1->setText(plot.userSizeText);
    showIfDue();
}

// The user's own size text; the label shows it whenever the stage size is shown.
void StageSizeLabel::showUserSize() {
    const Plot &plot = w_.plot;
    w_.StaticText1->setText(plot.userSizeText);
    showIfDue();
    w_.Canvas1->update();
}

void StageSizeLabel::showStageSize() {
    const Plot &plot = w_.plot;
    if (!Plot::current().sizeLabelShown)
        return;
    const bool running = ProgramHooks::running();
    const int W = w_.Canvas1->width();
    const int H = w_.Canvas1->height();
    QString text;
    if (plot.hasFloor && running && !plot.floorSizeWidth.isEmpty())
        text = StageArea::labelText(plot.floorSizeWidth, plot.floorSizeDepth, plot.floorSizeMetric);
    else if (plot.showAs && running)
        text = StageArea::labelText(QString::number(plot.shownWidth), QString::number(plot.shownDepth),
                                    G.metric);
    else
        text = StageArea::labelText(QString::number(StageArea::wholeUnits(W, G.metric)),
                                    QString::number(StageArea::wholeUnits(H - G.band_height, G.metric)), G.metric);
    w_.StaticText1->setText(text);
}

void StageSizeLabel::moveTo(int y) { w_.StaticText1->move(w_.StaticText1->x(), y); }

void StageSizeLabel::hide() { w_.StaticText1->setVisible(false); }

void StageSizeLabel::placeAtBottom() {
    w_.StaticText1->move(w_.StaticText1->x(), w_.Canvas1->height() - 20);
}
