// The riser dialog's construction, its accessor and its window events.
#include "dialogs/RiserDialog.h"
#include "dialogs/DialogParts.h"

#include "platform/CanvasWindow.h"
#include "platform/Controls.h"

#include "app/Document.h"
#include "app/ProgramPrefs.h"
#include "app/StageView.h"
#include "dialogs/RiserPrefs.h"
#include "insert/LoadInWindow.h"
#include "platform/Dispatch.h"
#include "platform/RadioTabStop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {
QPointer<RiserDialog> g_riser;

// A control with its caption (labels, buttons and boxes), placed in window coordinates.
template <class W>
W *make(QWidget *container, const char *name, const QString &text, int left, int top, int width, int height) {
    W *w = Controls::make<W>(container, name, left, top, width, height);
    if constexpr (!std::is_same_v<W, QLineEdit> && !std::is_same_v<W, QGroupBox> &&
                  !std::is_same_v<W, QComboBox>)
        w->setText(text);
    return w;
}

// The angle captions end in U+02DA RING ABOVE.
QString angle(const char *digits) {
    return QString::fromLatin1(digits) + QChar(0x02DA);
}
} // namespace

RiserDialog &RiserDialog::instance() {
    if (!g_riser) {
        StageView &stage = StageView::instance();
        g_riser = new RiserDialog(stage.document, &CanvasWindow::of(stage).widget(), stage.prefs);
        Dispatch::guardedVoid([] { g_riser->onOpened(); });
    }
    return *g_riser;
}

RiserDialog *RiserDialog::existing() {
    return g_riser.data();
}

RiserDialog::RiserDialog(Document &armsFor, QWidget *parent, const ProgramPrefs &prefs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document(armsFor), prefs_(prefs) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RiserDialog"));
    setWindowTitle(QStringLiteral("Riser"));
    setFixedSize(kWidth, kHeight);
    makeControls();
}

RiserDialog::~RiserDialog() {
    // Destroyed with the stage window: the dialog closes with it, and its close step runs.
    if (!closed_)
        Dispatch::guardedVoid([this] { onClosed(); });
    if (g_riser == this)
        g_riser = nullptr;
}

void RiserDialog::makeControls() {
    widthLabel = make<QLabel>(this, "widthLabel", QStringLiteral("Width:"), 23, 8, 39, 20);
    // The width and depth fields hold a size in metres with its decimals ("13.75") whole.
    widthField = make<QLineEdit>(this, "widthField", {}, 71, 7, 40, 22);
    labelW = make<QLabel>(this, "labelW", {}, 114, 8, 30, 20);
    depthLabel = make<QLabel>(this, "depthLabel", QStringLiteral("Depth:"), 146, 8, 39, 20);
    depthField = make<QLineEdit>(this, "depthField", {}, 196, 7, 40, 22);
    labelD = make<QLabel>(this, "labelD", {}, 239, 8, 24, 20);
    heightLabel = make<QLabel>(this, "heightLabel", QStringLiteral("Height:"), 264, 7, 44, 20);
    heightField = make<QLineEdit>(this, "heightField", {}, 316, 7, 30, 22);
    widthField->setAccessibleName(QStringLiteral("Width"));
    depthField->setAccessibleName(QStringLiteral("Depth"));
    heightField->setAccessibleName(QStringLiteral("Height"));
    labelH = make<QLabel>(this, "labelH", {}, 355, 7, 30, 20);
    for (QLineEdit *field : {widthField, depthField, heightField}) {
        // At creation every field takes two digits; the focus sets the mask for the units.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), field));
        field->setMaxLength(2);
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { Dispatch::guardedVoid([this, field] { onSizeFieldEdited(field); }); });
    }
    setTabOrder(widthField, depthField);
    setTabOrder(depthField, heightField);

    angleGroup = make<QGroupBox>(this, "angleGroup", {}, 15, 37, 359, 30);
    button90 = make<QRadioButton>(angleGroup, "button90", angle("90"), 23, 42, 47, 20);
    button60 = make<QRadioButton>(angleGroup, "button60", angle("60"), 79, 42, 47, 20);
    button30 = make<QRadioButton>(angleGroup, "button30", angle("30"), 130, 42, 47, 20);
    buttoncenter = make<QRadioButton>(angleGroup, "buttoncenter", {}, 185, 41, 20, 20);
    button_30 = make<QRadioButton>(angleGroup, "button_30", angle("-30"), 218, 42, 52, 20);
    button_60 = make<QRadioButton>(angleGroup, "button_60", angle("-60"), 270, 42, 52, 20);
    button_90 = make<QRadioButton>(angleGroup, "button_90", angle("-90"), 321, 42, 52, 20);
    buttoncenter->setChecked(true);
    // The angles are read out in words; the straight riser's button has no caption at all.
    for (QRadioButton *b : {button90, button60, button30, buttoncenter, button_30, button_60, button_90})
        b->setAccessibleName(
            QStringLiteral("%1 degrees").arg(b == buttoncenter ? QStringLiteral("0") : b->text().chopped(1)));
    buttoncenter->setToolTip(QStringLiteral("0") + QChar(0x02DA));
    // Tab enters the group at its choice, from which the arrows choose as they move.
    RadioTabStop::follow({button90, button60, button30, buttoncenter, button_30, button_60, button_90});

    choirGroup = make<QGroupBox>(this, "choirGroup", {}, 15, 78, 359, 36);
    CheckBoxchoir = make<QCheckBox>(choirGroup, "CheckBoxchoir", QStringLiteral("Choral"), 31, 86, 71, 20);
    choirWidthLabel = make<QLabel>(choirGroup, "choirWidthLabel", QStringLiteral("Width:"), 112, 85, 40, 21);
    button6 = make<QRadioButton>(choirGroup, "button6", QStringLiteral("6"), 158, 86, 31, 20);
    button8 = make<QRadioButton>(choirGroup, "button8", QStringLiteral("8"), 197, 86, 31, 20);
    CheckBoxinclude =
        make<QCheckBox>(choirGroup, "CheckBoxinclude", QStringLiteral("Include Choir"), 250, 86, 110, 20);
    button6->setChecked(true);
    RadioTabStop::follow({button6, button8});
    for (QWidget *w : std::initializer_list<QWidget *>{choirWidthLabel, button6, button8, CheckBoxinclude})
        w->setEnabled(false);
    connect(CheckBoxchoir, &QCheckBox::toggled, this,
            [this] { Dispatch::guardedVoid([this] { onChoralToggled(); }); });
    connect(CheckBoxinclude, &QCheckBox::toggled, this,
            [this] { Dispatch::guardedVoid([this] { onIncludeChoirToggled(); }); });

    checkdim = make<QCheckBox>(this, "checkdim", QStringLiteral("Show Dimensions"), 16, 122, 132, 20);
    connect(checkdim, &QCheckBox::toggled, this,
            [this] { Dispatch::guardedVoid([this] { onShowDimensionsToggled(); }); });
    placemenu = make<QComboBox>(this, "placemenu", {}, 19, 148, 125, 20);
    placemenu->setEnabled(false);
    fillLabelPlaceMenu();

    rejectButton = Controls::button<QPushButton>(this, "rejectButton", QStringLiteral("Cancel"), 197, 149, 80,
                                                 20, [this] { onCancelClicked(); });
    acceptButton = Controls::button<QPushButton>(this, "acceptButton", QStringLiteral("OK"), 294, 149, 80, 20,
                                                 [this] { onOkClicked(); });
    acceptButton->setDefault(true);
}

void RiserDialog::fillLabelPlaceMenu() {
    placemenu->addItem(QStringLiteral("Below Riser"));
    placemenu->addItem(QStringLiteral("Above Riser"));
    placemenu->setCurrentIndex(0);
}

void RiserDialog::showWithin() {
    DialogParts::showWithin(this);
}

// ---- Window events ----

void RiserDialog::showUnitsInForce() {
    const bool metric = prefs_.metric;
    labelW->setText(metric ? QStringLiteral("m.") : QStringLiteral("ft."));
    labelD->setText(metric ? QStringLiteral("m.") : QStringLiteral("ft."));
    labelH->setText(metric ? QStringLiteral("cm.") : QStringLiteral("in."));
    // The choral sizes read in the units in force: in metres the same two buttons make 2 m and
    // 3 m risers. Each button is as wide as its caption, and the second keeps clear of the first.
    button6->setText(metric ? QStringLiteral("2 m") : QStringLiteral("6"));
    button8->setText(metric ? QStringLiteral("3 m") : QStringLiteral("8"));
    button6->resize(std::max(31, button6->sizeHint().width()), button6->height());
    button8->move(button6->x() + std::max(39, button6->width() + 2), button8->y());
    button8->resize(std::max(31, button8->sizeHint().width()), button8->height());
    // "Include Choir" moves along as far as it must, up to the group's edge.
    const int includeLeft = std::max(button6->x() + 92, button8->x() + button8->width() + 6);
    CheckBoxinclude->move(std::min(includeLeft, choirGroup->width() - CheckBoxinclude->sizeHint().width()),
                          CheckBoxinclude->y());
    CheckBoxinclude->resize(
        std::max(CheckBoxinclude->sizeHint().width(), choirGroup->width() - CheckBoxinclude->x()),
        CheckBoxinclude->height());
}

// The dialog is placed as every sheet of the stage window is, when it shows.
void RiserDialog::onOpened() {
    checkdim->setChecked(prefs_.riserShowsDimensions);
    if (prefs_.riserLabelPlace == QLatin1String("above"))
        bov = true;
    else
        low = true;
}

void RiserDialog::onActivated() {
    LoadInWindow::instance(document).do_reset();
    document.pending.pick_name.clear();
}

void RiserDialog::onClosed() {
    closed_ = true;
    if (checkdim->isChecked())
        RiserPrefs::writeNamePos(true, bov ? QStringLiteral("above") : QStringLiteral("below"));
}

void RiserDialog::onCancelClicked() {
    close();
}

void RiserDialog::paintEvent(QPaintEvent *e) {
    Dispatch::guardedVoid([this] { showUnitsInForce(); });
    QDialog::paintEvent(e);
}

void RiserDialog::showEvent(QShowEvent *e) {
    Dispatch::guardedVoid([this] { showUnitsInForce(); });
    QDialog::showEvent(e);
}

void RiserDialog::changeEvent(QEvent *e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Dispatch::guardedVoid([this] { onActivated(); });
}

void RiserDialog::closeEvent(QCloseEvent *e) {
    if (!closed_)
        Dispatch::guardedVoid([this] { onClosed(); });
    e->accept();
}

// Escape is Cancel: the dialog closes (it is not merely hidden as OK leaves it).
void RiserDialog::reject() {
    close();
}

bool RiserDialog::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn)
        if (auto *field = qobject_cast<QLineEdit *>(watched))
            Dispatch::guardedVoid([this, field] { onSizeFieldFocused(field); });
    return QDialog::eventFilter(watched, event);
}
