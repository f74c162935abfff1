#include "stage/StageSizeLabel.h"

#include "app/ProgramPrefs.h"
#include "library/StageFloors.h"
#include "plot/Plot.h"
#include "plot/StageArea.h"
#include "stage/ProgramHooks.h"

#include <QLabel>

namespace {
// The label's right edge stands this far in from the stage's.
constexpr int kFromRight = 7;
} // namespace

StageSizeLabel::StageSizeLabel(const Plot &plot, const ProgramPrefs &prefs) : plot_(plot), prefs_(prefs) {}

QLabel *StageSizeLabel::make(QWidget &canvas) {
    canvas_ = &canvas;
    auto *label = label_ = new QLabel(&canvas);
    label->setObjectName(QStringLiteral("sizeLabelControl"));
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white); // the stage's own white
    label->setPalette(palette);
    label->setGeometry(555, 392, 158, 18);
    return label;
}

void StageSizeLabel::showIfDue() {
    QLabel &label = *label_;
    const bool shown = plot_.sizeLabelShown && !label.text().isEmpty();
    if (label.isVisibleTo(label.parentWidget()) != shown)
        label.setVisible(shown);
}

// The label sits inside the floor in use along its front, clear of its frame, as far right as the
// floor lets it, or, without a floor, just above the band at the stage's right. Moved only when
// that changes.
void StageSizeLabel::place() {
    const Plot &plot = plot_;
    const int above = canvas_->height() - plot_.bandHeight() - 20;
    QRect floor;
    if (plot.hasFloor && !plot.floor.isNull() && !plot.floorShown().isNull()) {
        // The curtain is composed round the floor: above it, and as far out on either side.
        const Picture &shown = plot.floorShown();
        const QPoint in((shown.width() - plot.floor.width()) / 2, shown.height() - plot.floor.height());
        // Only what shows of it above the band: the label is never put under the band.
        floor = QRect(plot.floorShownAt(canvas_->size(), plot_.bandHeight()) + in,
                      QSize(plot.floor.width(), plot.floor.height())) &
                QRect(0, 0, canvas_->width(), canvas_->height() - plot_.bandHeight());
    }
    const QPoint to = StageArea::labelPlace(
        QRect(QPoint(canvas_->width() - kFromRight - label_->width(), above), label_->size()), floor,
        StageFloors::edges());
    if (label_->pos() != to)
        label_->move(to);
}

// While a floor is in use the label gives the floor's size, whatever the window's: the size it
// was made or given at, or, for a plot opened again, the size its picture measures.
QString StageSizeLabel::floorSizeText() const {
    const Plot &plot = plot_;
    if (!plot.hasFloor || !ProgramHooks::running() || plot.floorSizeWidth.isEmpty())
        return {};
    return StageArea::labelText(plot.floorSizeWidth, plot.floorSizeDepth, plot.floorSizeMetric);
}

void StageSizeLabel::measure() {
    const Plot &plot = plot_;
    const int W = canvas_->width();
    const int H = canvas_->height();
    const int B = plot_.bandHeight();
    const bool metric = prefs_.metric;
    const long long wide = StageArea::wholeUnits(W, metric);
    const long long deep = StageArea::wholeUnits(H - B, metric);
    place();
    if (const QString floor = floorSizeText(); plot.sizeLabelShown && !floor.isEmpty())
        label_->setText(floor);
    else if (plot.sizeLabelShown && !plot.showAs)
        label_->setText(StageArea::labelText(QString::number(wide), QString::number(deep), metric));
    else if (plot.showAs)
        label_->setText(plot.userSizeText);
    showIfDue();
}

// The user's own size text; the label shows it whenever the stage size is shown.
void StageSizeLabel::showUserSize() {
    const Plot &plot = plot_;
    label_->setText(plot.userSizeText);
    showIfDue();
    canvas_->update();
}

void StageSizeLabel::showStageSize() {
    const Plot &plot = plot_;
    if (!plot.sizeLabelShown)
        return;
    const int W = canvas_->width();
    const int H = canvas_->height();
    const bool metric = prefs_.metric;
    QString text = floorSizeText();
    if (text.isEmpty() && plot.showAs && ProgramHooks::running())
        text =
            StageArea::labelText(QString::number(plot.shownWidth), QString::number(plot.shownDepth), metric);
    else if (text.isEmpty())
        text = StageArea::labelText(QString::number(StageArea::wholeUnits(W, metric)),
                                    QString::number(StageArea::wholeUnits(H - plot_.bandHeight(), metric)),
                                    metric);
    label_->setText(text);
}

void StageSizeLabel::moveTo(int y) {
    label_->move(label_->x(), y);
}

void StageSizeLabel::hide() {
    label_->setVisible(false);
}

void StageSizeLabel::placeAtBottom() {
    label_->move(label_->x(), canvas_->height() - 20);
}
