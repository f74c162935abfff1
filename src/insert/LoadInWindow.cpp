// The load-in palette's construction, its own events and its accessor.
#include "insert/LoadInWindow.h"
#include "platform/CanvasWindow.h"
#include "platform/PaletteAccessible.h"
#include "platform/WindowPlacement.h"

#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "menus/MenuMarks.h"
#include "platform/AccessibleQuiet.h"
#include "platform/CanvasControl.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/RadioTabStop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace {
QPointer<LoadInWindow> g_palette;

using Controls::make;
using Controls::setTextSize;
} // namespace

LoadInWindow &LoadInWindow::instance(Document &armsFor) {
    QWidget *stage = CanvasWindow::widgetOf(StageView::existing());
    if (!g_palette) {
        auto *p = new LoadInWindow(armsFor, PrefsStore::prefs(), stage);
        g_palette = p;
        p->onOpened();
        // Closing the palette leaves what is armed armed: the new one shows it, with Cancel.
        p->showArmed();
        p->show();
        if (StageView::isOpen())
            p->placeBesideStage(); // again, now that the window has its frame
    } else {
        // Made while no stage (or another one) was open: it becomes this stage window's.
        WindowPlacement::followOwner(*g_palette, stage);
    }
    return *g_palette;
}

LoadInWindow *LoadInWindow::existing() {
    return g_palette.data();
}

LoadInWindow::LoadInWindow(Document &armsFor, const ProgramPrefs &prefs, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document(armsFor), prefs_(prefs) {
    const AccessibleQuiet quiet; // the controls are named as they are made
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("LoadInWindow"));
    setWindowTitle(QStringLiteral("LoadIn Window"));
    PaletteAccessible::makeWindow(this);
    setFixedSize(kWidth, kHeight);
    makeControls();
}

LoadInWindow::~LoadInWindow() {
    if (g_palette == this)
        g_palette = nullptr;
}

void LoadInWindow::makeControls() {
    badgeGroup = make<QGroupBox>(this, "badgeGroup", 19, 159, 197, 79);
    setTextSize(badgeGroup, 11);

    badgeField = make<QLineEdit>(badgeGroup, "badgeField", 34, 193, 30, 30);
    setTextSize(badgeField, 14);
    badgeField->setAlignment(Qt::AlignCenter);
    badgeField->setTextMargins(0, 0, 0, 0);
    badgeField->setAccessibleName(QStringLiteral("Badge number or letter"));
    connect(badgeField, &QLineEdit::returnPressed, this,
            [this] { Dispatch::guardedVoid([this] { onWriteBadgeClicked(); }); });

    ButtonWrite = make<QPushButton>(badgeGroup, "ButtonWrite", 87, 197, 60, 21);
    ButtonWrite->setText(QStringLiteral("Write"));
    setTextSize(ButtonWrite, 12);
    ButtonWrite->setDefault(true);
    connect(ButtonWrite, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onWriteBadgeClicked(); }); });

    badgePreview = make<CanvasControl>(badgeGroup, "badgePreview", 168, 192, 36, 36);
    badgePreview->setFocusPolicy(Qt::NoFocus);
    badgePreview->Paint = [this](QPainter &g) { paintBadgePreview(g); };
    badgePreview->setAccessibleName(QStringLiteral("Badge preview"));
    badgeGroup->setAccessibleName(QStringLiteral("Badge"));

    buttonclosed = make<QRadioButton>(badgeGroup, "buttonclosed", 50, 166, 62, 20);
    buttonclosed->setText(QStringLiteral("Closed"));
    setTextSize(buttonclosed, 11);
    buttonclosed->setChecked(true);
    onAction(buttonclosed, [this] { onClosedBadgeChosen(); });

    buttonopen = make<QRadioButton>(badgeGroup, "buttonopen", 143, 166, 52, 20);
    buttonopen->setText(QStringLiteral("Open"));
    setTextSize(buttonopen, 11);
    onAction(buttonopen, [this] { onOpenBadgeChosen(); });
    RadioTabStop::follow({buttonclosed, buttonopen});

    positionGroup = make<QGroupBox>(this, "positionGroup", 19, 67, 196, 62);
    positionGroup->setTitle(QStringLiteral("Position"));
    setTextSize(positionGroup, 11);

    // The view buttons form a small plan of the views: front row L, LA, front, RA, R; back
    // row BackLA, Back, BackRA. The front view comes first: Tab enters a group of radio buttons at
    // its first, and every item is armed in its front view.
    struct ViewPlace {
        QRadioButton *LoadInWindow::*member;
        const char *name;
        View view;
        int left, top;
    };
    static const ViewPlace kViews[] = {
        {&LoadInWindow::ButtonCenter, "ButtonCenter", View::Center, 107, 84},
        {&LoadInWindow::ButtonRA, "ButtonRA", View::RA, 143, 84},
        {&LoadInWindow::ButtonR, "ButtonR", View::R, 180, 84},
        {&LoadInWindow::ButtonLA, "ButtonLA", View::LA, 70, 84},
        {&LoadInWindow::ButtonL, "ButtonL", View::L, 34, 84},
        {&LoadInWindow::buttonBack, "buttonBack", View::Back, 107, 105},
        {&LoadInWindow::ButtonBackLA, "ButtonBackLA", View::BackLA, 70, 105},
        {&LoadInWindow::ButtonBackRA, "ButtonBackRA", View::BackRA, 143, 105},
    };
    for (const ViewPlace &v : kViews) {
        auto *b = make<QRadioButton>(positionGroup, v.name, v.left, v.top, 17, 20);
        b->hide();
        this->*v.member = b;
        const View view = v.view;
        onAction(b, [this, view] { onViewClicked(view); });
    }
    // The view buttons have no caption: their place in the plan shows the view they arm.
    const std::pair<QRadioButton *, const char *> viewNames[] = {
        {ButtonL, "Left view"},       {ButtonLA, "Left angled view"},
        {ButtonCenter, "Front view"}, {ButtonRA, "Right angled view"},
        {ButtonR, "Right view"},      {ButtonBackLA, "Back left angled view"},
        {buttonBack, "Back view"},    {ButtonBackRA, "Back right angled view"}};
    for (const auto &[button, name] : viewNames) {
        button->setAccessibleName(QLatin1String(name));
        button->setToolTip(QLatin1String(name));
    }

    nameGroup = make<QGroupBox>(this, "nameGroup", 19, 14, 197, 26);
    setTextSize(nameGroup, 11);
    nameStrip = make<QLabel>(nameGroup, "nameStrip", 23, 16, 187, 20);
    nameStrip->setAlignment(Qt::AlignCenter);
    nameStrip->setTextFormat(Qt::PlainText);
    nameStrip->setTextInteractionFlags(Qt::NoTextInteraction);

    CheckLeave = make<QCheckBox>(this, "CheckLeave", 34, 45, 99, 16);
    CheckLeave->setText(QStringLiteral("Leave on Dock"));
    setTextSize(CheckLeave, 11);
    // Wide enough for its caption in this platform's font, short of the Cancel button.
    CheckLeave->resize(std::clamp(CheckLeave->sizeHint().width(), 99, 145 - 34 - 4), 16);

    buttonnumbers = make<QRadioButton>(this, "buttonnumbers", 35, 135, 70, 18);
    buttonnumbers->setText(QStringLiteral("Numbers"));
    setTextSize(buttonnumbers, 11);
    buttonnumbers->setChecked(true);
    onAction(buttonnumbers, [this] { onNumbersChosen(); });

    buttonletters = make<QRadioButton>(this, "buttonletters", 142, 135, 58, 18);
    buttonletters->setText(QStringLiteral("Letters"));
    setTextSize(buttonletters, 11);
    onAction(buttonletters, [this] { onLettersChosen(); });
    // Numbers and Letters are one choice of their own: the window's other radio buttons sit in
    // group boxes inside it, and Qt would count them into the pair otherwise.
    auto *badgeKind = new QButtonGroup(this);
    badgeKind->addButton(buttonnumbers);
    badgeKind->addButton(buttonletters);
    // The pair has no box of its own to name it: each button says what it chooses.
    buttonnumbers->setAccessibleName(QStringLiteral("Number badges"));
    buttonletters->setAccessibleName(QStringLiteral("Letter badges"));
    RadioTabStop::follow({buttonnumbers, buttonletters});

    disbutton = make<QPushButton>(this, "disbutton", 145, 50, 70, 20);
    disbutton->setText(QStringLiteral("Cancel"));
    disbutton->hide();
    connect(disbutton, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onCancelClicked(); }); });
    // The cancel button answers Escape while it is offered.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { takeBackArmed(); });

    setEntryForNumbers();
}

// A radio button's action runs when the button comes on, whoever turns it on: a click, the
// keyboard, an accessibility client or code. Choosing the button that is on already changes
// nothing, so Qt reports no toggle; that choice still runs the action (it arms the view
// again, or disarms for a new badge), as it does with the old platform's buttons.
void LoadInWindow::onAction(QAbstractButton *button, std::function<void()> action) {
    actions_.insert(button, std::move(action));
    connect(button, &QAbstractButton::toggled, this, [this, button](bool on) {
        if (on)
            runAction(button);
    });
    connect(button, &QAbstractButton::pressed, this,
            [this, button] { pressedWhileOn_ = button->isChecked() ? button : nullptr; });
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        if (pressedWhileOn_ != button)
            return;
        pressedWhileOn_ = nullptr;
        runAction(button);
    });
}

void LoadInWindow::runAction(QAbstractButton *button) {
    const auto it = actions_.constFind(button);
    if (it != actions_.constEnd())
        Dispatch::guardedVoid(it.value());
}

void LoadInWindow::select(QRadioButton *button) {
    if (button->isChecked())
        runAction(button);
    else
        button->setChecked(true); // its toggle runs the action
}

// ---- Window events ----

void LoadInWindow::onOpened() {
    MenuMarks::setChecked("windowLoadIn", true);
    if (StageView::isOpen())
        placeBesideStage();
    badges_.fill([](const QString &file) { return Catalogue::picture(file); });
}

void LoadInWindow::onActivated() {
    if (StageView::isOpen())
        placeBesideStage();
}

void LoadInWindow::onClosed() {
    MenuMarks::setChecked("windowLoadIn", false);
}

void LoadInWindow::changeEvent(QEvent *e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Dispatch::guardedVoid([this] { onActivated(); });
}

void LoadInWindow::closeEvent(QCloseEvent *e) {
    Dispatch::guardedVoid([this] { onClosed(); });
    e->accept();
}

void LoadInWindow::onCancelClicked() {
    do_reset();
}

bool LoadInWindow::takeBackArmed() {
    if (!disbutton || !disbutton->isVisible())
        return false;
    disbutton->click();
    return true;
}

// Its right edge 5 pixels short of the stage window's left edge, 75 pixels lower; kept
// whole on the screen that shows the stage.
void LoadInWindow::placeBesideStage() {
    StageView *stage = StageView::existing();
    if (!stage)
        return;
    const QRect content = CanvasWindow::of(*stage).widget().geometry();
    WindowPlacement::placeOnScreen(*this, QPoint(content.x() - (width() + 5), content.y() + 75));
}

void LoadInWindow::clearBadgeArea() {
    badgeField->clear();
    Lp = Picture();
    badgePreview->update();
    lose_buttons();
}
