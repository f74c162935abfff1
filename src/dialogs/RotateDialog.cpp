// The rotate dialog: its controls, the live preview and OK and Cancel.
#include "dialogs/RotateDialog.h"

#include "platform/CanvasWindow.h"
#include "platform/Controls.h"

#include "app/StageView.h"
#include "insert/ItemWords.h"
#include "menus/CommandDispatch.h"
#include "platform/AccessibleQuiet.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/Dispatch.h"
#include "platform/WindowFocus.h"
#include "plot/EditHistory.h"
#include "plot/ItemPictures.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {
QPointer<RotateDialog> g_rotate;

// The angle slider as a screen reader meets it: its value in words with the unit and the
// direction, not a bare number. Its value changes are held back from the reader (they would be
// read as the number); each is said in words as the preview follows it.
class AngleSlider : public QSlider {
  public:
    using QSlider::QSlider;
    bool event(QEvent *e) override {
        const AccessibleQuiet quiet(AccessibleQuiet::Values);
        return QSlider::event(e);
    }
};

class AngleInterface : public QAccessibleWidget {
  public:
    explicit AngleInterface(QWidget *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return RotateDialog::angleWords(static_cast<QSlider *>(widget())->value());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *angleFactory(const QString &, QObject *object) {
    if (auto *slider = dynamic_cast<AngleSlider *>(object))
        return new AngleInterface(slider);
    return nullptr;
}

// Room kept between the dialog and what it must not cover, and for the window's frame.
constexpr int kGap = 12;
constexpr int kFrame = 32;
} // namespace

// Below the area to keep clear, else above, right or left of it, the first place where the
// dialog lies wholly on the screen; where none does, the place that covers the least of it,
// kept on the screen.
QPoint RotateDialog::placeBeside(QRect keepClear, QSize size, QRect screen) {
    const QSize outer = size + QSize(0, kFrame);
    const int midX = keepClear.center().x() - size.width() / 2;
    const int midY = keepClear.center().y() - outer.height() / 2;
    const QPoint candidates[] = {
        {midX, keepClear.bottom() + 1 + kGap},
        {midX, keepClear.top() - kGap - outer.height()},
        {keepClear.right() + 1 + kGap, midY},
        {keepClear.left() - kGap - size.width(), midY},
    };
    auto onScreen = [&](QPoint at) {
        const int x =
            std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
        const int y =
            std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height()));
        return QPoint(x, y);
    };
    QPoint best = onScreen(candidates[0]);
    qint64 leastCovered = -1;
    for (QPoint at : candidates) {
        const QPoint kept = onScreen(at);
        const QRect covered = QRect(kept, outer).intersected(keepClear);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (kept == at && area == 0)
            return at;
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = kept;
        }
    }
    return best;
}

RotateDialog &RotateDialog::instance() {
    if (!g_rotate) {
        g_rotate = new RotateDialog(&CanvasWindow::of(StageView::instance()).widget());
        Dispatch::guardedVoid([] { g_rotate->onOpened(); });
        Dispatch::guardedVoid([] { g_rotate->placeBesideItem(); });
        g_rotate->show();
    }
    // Opened from the Edit menu: the arrows turn the slider and Escape cancels at once.
    WindowFocus::takeKeys(*g_rotate, g_rotate->angleSlider);
    return *g_rotate;
}

RotateDialog *RotateDialog::existing() {
    return g_rotate.data();
}

RotateDialog::RotateDialog(QWidget *parent)
    // The close button is asked for on purpose: without any button named, X11 window managers
    // are told nothing and offer all of them, minimise and maximise too. Closing is Cancel.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RotateDialog"));
    setWindowTitle(QStringLiteral("Rotate"));
    setFixedSize(kWidth, kHeight);
    makeControls();
}

RotateDialog::~RotateDialog() {
    if (inst)
        inst->seen = true;
    if (g_rotate == this)
        g_rotate = nullptr;
}

// The picture turns counterclockwise on the screen for a positive value: the turn handed on is
// 360 minus the value, and a picture turns clockwise by the angle it is handed.
QString RotateDialog::angleWords(int value) {
    const int degrees = std::abs(value);
    const QString words = QStringLiteral("%1 %2").arg(degrees).arg(degrees == 1 ? QStringLiteral("degree")
                                                                                : QStringLiteral("degrees"));
    if (value == 0)
        return words;
    return words + (value > 0 ? QStringLiteral(" counterclockwise") : QStringLiteral(" clockwise"));
}

void RotateDialog::makeControls() {
    static const bool installed = [] {
        QAccessible::installFactory(angleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    angleSlider = Controls::make<AngleSlider>(this, "angleSlider", 20, 12, 360, 24);
    angleSlider->setOrientation(Qt::Horizontal);
    angleSlider->setAccessibleName(QStringLiteral("Rotation angle"));
    angleSlider->setRange(-180, 180);
    angleSlider->setValue(0);
    angleSlider->setSingleStep(1);
    angleSlider->setPageStep(20);
    angleSlider->setTracking(true);
    angleSlider->setTickPosition(QSlider::TicksBelow);
    connect(angleSlider, &QSlider::valueChanged, this,
            [this] { Dispatch::guardedVoid([this] { onAngleChanged(); }); });
    connect(angleSlider, &QSlider::sliderPressed, this,
            [this] { Dispatch::guardedVoid([this] { onAngleSliderPressed(); }); });
    connect(angleSlider, &QSlider::sliderMoved, this,
            [this] { Dispatch::guardedVoid([this] { onAngleSliderDragged(); }); });

    rejectButton = Controls::button<QPushButton>(this, "rejectButton", QStringLiteral("Cancel"), 198, 42, 80,
                                                 20, [this] { onCancelClicked(); });
    acceptButton = Controls::button<QPushButton>(this, "acceptButton", QStringLiteral("OK"), 300, 42, 80, 20,
                                                 [this] { onOkClicked(); });
    acceptButton->setDefault(true);

    setTabOrder(angleSlider, acceptButton);
    setTabOrder(acceptButton, rejectButton);
}

void RotateDialog::onOpened() {
    StageView &stage = StageView::instance();
    inst = stage.rotation.item;
    hold_this = inst ? inst->p : Picture();
    if (!hold_this.isNull()) {
        tempic = ItemPictures::copyOf(hold_this);
        stage.rotation.open = true;
        CommandDispatch::requestEnable();
    }
}

// The dialog opens beside the item, clear of everything the item can cover while it turns (the
// circle through its corners), so the preview stays in sight.
void RotateDialog::placeBesideItem() {
    StageView &stage = StageView::instance();
    if (!inst || inst->p.isNull())
        return;
    const QRect item(inst->left, inst->top, inst->p.width(), inst->p.height());
    const int r = int(std::ceil(std::hypot(item.width(), item.height()) / 2.0));
    const QPoint centre = CanvasWindow::of(stage).canvas().mapToGlobal(item.center());
    const QRect keepClear(centre - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1));
    QScreen *screen = CanvasWindow::of(stage).widget().screen() ? CanvasWindow::of(stage).widget().screen()
                                                                : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1280, 1024));
    move(placeBeside(keepClear, size(), area));
}

// While the preview shows, the stage hides the item but the item keeps its picture: a save,
// an export or a print in the meantime takes the item as it is until OK.
void RotateDialog::onAngleChanged() {
    if (inst && !tempic.isNull())
        inst->seen = false;
    Run();
    Announce::say(this, angleWords(angleSlider->value()));
}

bool RotateDialog::onAngleSliderPressed() {
    StageView::instance().rotation.previewing = true;
    return false;
}

void RotateDialog::onAngleSliderDragged() {
    StageView::instance().rotation.previewing = true;
}

// The preview stands in the item's place while the item is hidden, so it is drawn from the
// first change of the slider on, however the slider was moved (the keyboard
// moves it without a press) and after the mouse lets go of it.
void RotateDialog::Run() {
    if (tempic.isNull())
        return;
    StageView &stage = StageView::instance();
    const double a = 360.0 - angleSlider->value();
    Picture turned = ItemPictures::copyOf(ItemPictures::rotatedAndTrimmed(tempic, a));
    turned.setTransparent(1);
    stage.rotation.preview = turned;
    stage.rotation.left = inst->left;
    stage.rotation.top = inst->top;
    stage.rotation.previewing = true;
    stage.repaintStageNow();
}

void RotateDialog::onOkClicked() {
    StageView &stage = StageView::instance();
    if (stage.rotation.preview.isNull())
        return;
    const Picture preview = stage.rotation.preview;
    stage.rotation.preview = Picture();
    // The preview never touched the item: the step runs from its state before the turn.
    stage.document.history.changeItems({inst}, [&] {
        inst->width = preview.width();
        inst->height = preview.height();
        inst->p = ItemPictures::copyOf(preview);
        inst->seen = true;
        inst->rotated = true;
        inst->r_angle = inst->r_angle + 360 - angleSlider->value();
    });
    ended_ = true;
    // The turned item is selected again, ready for the arrows and for "]" from it, and the stage
    // takes the keys back with the reader's focus on the item, which reads its turn.
    inst->selected = true;
    stage.followSelection();
    CommandDispatch::requestEnable();
    stage.repaintStage();
    const QString turn = ItemWords::turnWords(inst->r_angle);
    Announce::say(&CanvasWindow::of(stage).canvas(),
                  ItemWords::whatItIs(*inst) + QStringLiteral(", ") +
                      (turn.isEmpty() ? QStringLiteral("straight") : turn));
    close();
    stage.bringToFront();
}

void RotateDialog::onCancelClicked() {
    putBack();
    close();
    if (StageView *stage = StageView::existing())
        stage->bringToFront();
}

void RotateDialog::putBack() {
    ended_ = true;
    StageView &stage = StageView::instance();
    tempic = Picture();
    stage.rotation.preview = Picture();
    stage.rotation.previewing = false;
    if (inst) {
        inst->p = hold_this;
        inst->seen = true;
    }
    stage.repaintStage();
}

void RotateDialog::onClosed() {
    if (inst)
        inst->seen = true;
    if (StageView *stage = StageView::existing())
        stage->rotation.open = false;
    CommandDispatch::requestEnable();
}

// Closed by the window manager (its close button, Alt+F4) rather than by OK or Cancel: that
// is Cancel, so no preview is left drawn over the item.
void RotateDialog::closeEvent(QCloseEvent *e) {
    if (!ended_)
        Dispatch::guardedVoid([this] { putBack(); });
    Dispatch::guardedVoid([this] { onClosed(); });
    e->accept();
}

// Escape is Cancel.
void RotateDialog::reject() {
    onCancelClicked();
}
