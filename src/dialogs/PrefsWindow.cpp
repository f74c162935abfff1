// The Preferences window: its controls, loading them from the settings, and the handlers
// that act before Save (PrefsWindow_save.cpp).
#include "dialogs/PrefsWindow.h"

#include "app/Globals.h"
#include "app/InputListHooks.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "menus/MenuMarks.h"
#include "platform/RadioTabStop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {
QPointer<prefswindow> g_window;

QGroupBox *group(QWidget *parent, const char *name, const QString &title, int x, int y, int w, int h) {
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(x, y, w, h);
    return g;
}

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
} // namespace

PrefsColorRect::PrefsColorRect(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Rectangle1")); }

void PrefsColorRect::setBorder(const QColor &c) {
    border_ = c;
    repaint();
}

void PrefsColorRect::paintEvent(QPaintEvent *) {
    QPainter g(this);
    g.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
    g.setPen(border_);
    g.drawRect(0, 0, width() - 1, height() - 1);
}

prefswindow &prefswindow::instance() {
    prefswindow &w = DialogParts::single(g_window, [] { return new prefswindow(); });
    if (!w.isVisible())
        w.show();
    return w;
}

prefswindow *prefswindow::existing() { return g_window.data(); }

prefswindow::prefswindow() : QDialog(DialogParts::stageParent(), Qt::Dialog | Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("prefswindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    setModal(true);
    setFixedSize(363, 471);
    makeControls();
    TextField2_Open();
    const QString openUnit = G.metric ? QStringLiteral("m") : QStringLiteral("ft");
    StaticText1->setText(openUnit);
    StaticText2->setText(openUnit);
}

void prefswindow::makeControls() {
    using namespace DialogParts;
    PushButton1 = button(this, "PushButton1", QStringLiteral("Save"), 263, 432, 80, 24);
    PushButton1->setDefault(true);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), 171, 432, 80, 24);
    GroupBox6 = group(this, "GroupBox6", QString(), 10, 8, 343, 412);

    GroupBox1 = group(GroupBox6, "GroupBox1", QStringLiteral("Measures"), 10, 8, 323, 54);
    buttonUS = radio(GroupBox1, "buttonUS", QStringLiteral("U.S. Customary"), 14, 24, 145, 22);
    buttonMetric = radio(GroupBox1, "buttonMetric", QStringLiteral("Metric System"), 168, 24, 145, 22);

    GroupBox5 = group(GroupBox6, "GroupBox5", QStringLiteral("Input List"), 10, 68, 323, 110);
    button48 = radio(GroupBox5, "button48", QStringLiteral("8 Lines per Column"), 14, 24, 150, 22);
    button60 = radio(GroupBox5, "button60", QStringLiteral("10 Lines per Column"), 168, 24, 150, 22);
    buttonsub = radio(GroupBox5, "buttonsub", QStringLiteral("Use Sub-Columns - 8 lines per column"), 14, 52, 300, 22);
    ButtonList = radio(GroupBox5, "ButtonList", QStringLiteral("No Input List / Use Entire Page for Stage"), 14, 80,
                       300, 22);

    GroupBox4 = group(GroupBox6, "GroupBox4", QString(), 10, 184, 323, 52);
    Rectangle1 = new PrefsColorRect(GroupBox4);
    Rectangle1->setGeometry(118, 11, 196, 32);
    buttonblack = radio(Rectangle1, "buttonblack", QStringLiteral("Black"), 8, 5, 62, 22);
    buttonblue = radio(Rectangle1, "buttonblue", QStringLiteral("Blue"), 72, 5, 58, 22);
    buttonRed = radio(Rectangle1, "buttonRed", QStringLiteral("Red"), 132, 5, 58, 22);
    StaticText5 = label(GroupBox4, "StaticText5", QStringLiteral("Selection Color"), 12, 16, 104, 22);
    GroupBox4->setAccessibleName(StaticText5->text());

    GroupBox3 = group(GroupBox6, "GroupBox3", QString(), 10, 242, 323, 80);
    CheckBoxAs = checkBox(GroupBox3, "CheckBoxAs", QStringLiteral("Show as"), 12, 44, 84, 22);
    CheckBoxAs->setEnabled(false);
    TextField1 = field(GroupBox3, "TextField1", 100, 44, 36, 24, 3);
    TextField1->setAccessibleName(QStringLiteral("Stage width shown"));
    TextField1->setEnabled(false);
    TextField2 = field(GroupBox3, "TextField2", 190, 44, 36, 24, 3);
    TextField2->setAccessibleName(QStringLiteral("Stage depth shown"));
    TextField2->setEnabled(false);
    StaticText1 = label(GroupBox3, "StaticText1", QString(), 140, 44, 46, 24);
    CheckBoxShow = checkBox(GroupBox3, "CheckBoxShow", QStringLiteral("Show Stage Size"), 12, 14, 200, 22);
    StaticText2 = label(GroupBox3, "StaticText2", QString(), 230, 44, 40, 24);
    GroupBox3->setAccessibleName(QStringLiteral("Stage Size"));
    // Tab goes as the eye does: Show Stage Size above, then Show as and its two fields.
    QWidget::setTabOrder(CheckBoxShow, CheckBoxAs);
    QWidget::setTabOrder(CheckBoxAs, TextField1);
    QWidget::setTabOrder(TextField1, TextField2);

    GroupBox7 = group(GroupBox6, "GroupBox7", QString(), 10, 328, 323, 46);
    StaticText6 = label(GroupBox7, "StaticText6", QStringLiteral("Number of Recent Items"), 12, 12, 160, 22);
    RadioButton10 = radio(GroupBox7, "RadioButton10", QStringLiteral("10"), 176, 12, 44, 22);
    RadioButton25 = radio(GroupBox7, "RadioButton25", QStringLiteral("25"), 222, 12, 44, 22);
    RadioButton50 = radio(GroupBox7, "RadioButton50", QStringLiteral("50"), 268, 12, 44, 22);
    RadioButton10->setChecked(true);
    for (QRadioButton *b : {RadioButton10, RadioButton25, RadioButton50})
        b->setAccessibleName(b->text() + QStringLiteral(" Recent Items"));
    GroupBox7->setAccessibleName(StaticText6->text());
    RadioTabStop::follow({buttonUS, buttonMetric});
    RadioTabStop::follow({button48, button60, buttonsub, ButtonList});
    RadioTabStop::follow({buttonblack, buttonblue, buttonRed});
    RadioTabStop::follow({RadioButton10, RadioButton25, RadioButton50});

    CheckBox_sts = checkBox(GroupBox6, "CheckBox_sts", QStringLiteral("Scale New Instruments to Stage (smaller)"), 20,
                            380, 310, 22);

    connect(PushButton1, &QPushButton::clicked, this, &prefswindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &prefswindow::PushButton2_Action);
    // Every handler runs on its control's change of state, however it is made: the mouse, the
    // keyboard, an accessibility client or code (Show Stage Size ticks Show as). A radio
    // button's handler runs for the button that comes on. Loading the settings on activation
    // changes the controls without their handlers and then sets what follows from them.
    const auto whenOn = [this](QRadioButton *b, void (prefswindow::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    whenOn(buttonUS, &prefswindow::buttonUS_Action);
    whenOn(buttonMetric, &prefswindow::buttonMetric_Action);
    whenOn(buttonblack, &prefswindow::buttonblack_Action);
    whenOn(buttonblue, &prefswindow::buttonblue_Action);
    whenOn(buttonRed, &prefswindow::buttonRed_Action);
    connect(CheckBoxAs, &QCheckBox::toggled, this, &prefswindow::CheckBoxAs_Action);
    connect(CheckBoxShow, &QCheckBox::toggled, this, &prefswindow::CheckBoxShow_Action);
    connect(CheckBox_sts, &QCheckBox::toggled, this, &prefswindow::CheckBox_sts_Action);
    // The plot keeps the size it shows in whole numbers: the fields take only those, so that
    // what the label shows is what Save, the next Preferences and a reopened plot show.
    for (QLineEdit *f : {TextField1, TextField2})
        f->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), f));
    // A click, a key, a screen reader's press or its Toggle: every change the program does not
    // make itself is the user's own choice (a reader's Toggle changes the state with no click).
    connect(CheckBox_sts, &QCheckBox::toggled, this, [this] {
        if (!tickingSts_)
            stsChosen_ = true;
    });
}

void prefswindow::tickSts(bool on) {
    tickingSts_ = true;
    CheckBox_sts->setChecked(on);
    tickingSts_ = false;
}

void prefswindow::setScaleToStage(bool on) {
    tickSts(on);
    CheckBox_sts_Action();
}

void prefswindow::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    Event_Activate();
}

void prefswindow::changeEvent(QEvent *e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void prefswindow::Event_Activate() {
    // Loading is not the user's change: no handler runs (Show Stage Size would mark the plot
    // changed); followLoadedValues() sets what the loaded values imply.
    const QSignalBlocker quiet[] = {QSignalBlocker(buttonUS),    QSignalBlocker(buttonMetric),
                                    QSignalBlocker(buttonblack), QSignalBlocker(buttonblue),
                                    QSignalBlocker(buttonRed),   QSignalBlocker(CheckBoxAs),
                                    QSignalBlocker(CheckBoxShow)};
    (G.metric ? buttonMetric : buttonUS)->setChecked(true);
    if (G.scale_to_stage)
        tickSts(true);
    QRadioButton *layout = Plot::current().listOff          ? ButtonList
                           : Plot::current().listEightLines ? button48
                           : Plot::current().listSubcolumns ? buttonsub
                                                            : button60;
    layout->setChecked(true);
    const QRgb c = G.select_color.rgb() | 0xFF000000u;
    (c == kBlue.rgb() ? buttonblue : c == kRed.rgb() ? buttonRed : buttonblack)->setChecked(true);
    if (Plot::current().sizeLabelShown) {
        CheckBoxShow->setChecked(true);
        const StageView *w = StageView::existing();
        if (w && w->plot.showAs) {
            CheckBoxAs->setChecked(true);
            const bool floor = w->plot.hasFloor && floorSizeKnown();
            TextField1->setText(floor ? Plot::current().floorSizeWidth
                                      : QString::number(Plot::current().shownWidth));
            TextField2->setText(floor ? Plot::current().floorSizeDepth
                                      : QString::number(Plot::current().shownDepth));
        } else {
            TextField1->clear();
            TextField2->clear();
        }
    }
    const std::int32_t limit = recentLimit_.current ? recentLimit_.current() : 0;
    (limit == 50 ? RadioButton50 : limit == 25 ? RadioButton25 : RadioButton10)->setChecked(true);
    if (const auto &hide = InputListHooks::hooks().hide)
        hide();
    MenuMarks::setChecked("windowInputList", false);
    followLoadedValues();
    RadioTabStop::refresh(this);
}

void prefswindow::followLoadedValues() {
    if (buttonMetric->isChecked())
        buttonMetric_Action();
    else if (buttonUS->isChecked())
        buttonUS_Action();
    Rectangle1->setBorder(buttonblue->isChecked() ? kBlue : buttonRed->isChecked() ? kRed : QColor(Qt::black));
    CheckBoxAs->setEnabled(CheckBoxShow->isChecked());
    const bool as = CheckBoxAs->isChecked() && CheckBoxAs->isEnabled();
    StaticText1->setEnabled(!CheckBoxShow->isChecked() || as);
    StaticText2->setEnabled(!CheckBoxShow->isChecked() || as);
    if (as) {
        TextField1->setEnabled(true);
        TextField2->setEnabled(true);
    }
}

void prefswindow::PushButton2_Action() { close(); }

void prefswindow::buttonUS_Action() {
    if (buttonUS->isChecked())
        showSizeUnits();
}

void prefswindow::buttonMetric_Action() {
    if (buttonMetric->isChecked())
        showSizeUnits();
}

// The marks after the two size fields: the chosen units, but a floor's own size, which the
// fields then show, in the unit it was given in.
void prefswindow::showSizeUnits() {
    const bool metric = floorSizeKnown() ? Plot::current().floorSizeMetric : buttonMetric->isChecked();
    StaticText1->setText(metric ? QStringLiteral("m. X") : QStringLiteral("' X"));
    StaticText2->setText(metric ? QStringLiteral("m.") : QStringLiteral("'"));
    const QString inUnits = metric ? QStringLiteral(", in metres") : QStringLiteral(", in feet");
    TextField1->setAccessibleName(QStringLiteral("Stage width shown") + inUnits);
    TextField2->setAccessibleName(QStringLiteral("Stage depth shown") + inUnits);
}

bool prefswindow::floorSizeKnown() {
    const StageView *w = StageView::existing();
    return w && !w->plot.floor.isNull() && !Plot::current().floorSizeWidth.isEmpty() &&
           !Plot::current().floorSizeDepth.isEmpty();
}

void prefswindow::buttonblack_Action() { Rectangle1->setBorder(buttonblack->isChecked() ? QColor(Qt::black) : kBlue); }
void prefswindow::buttonblue_Action() { Rectangle1->setBorder(buttonblue->isChecked() ? kBlue : QColor(Qt::black)); }
void prefswindow::buttonRed_Action() { Rectangle1->setBorder(buttonRed->isChecked() ? kRed : QColor(Qt::black)); }

void prefswindow::CheckBoxAs_Action() {
    if (CheckBoxAs->isChecked()) {
        StaticText1->setEnabled(true);
        StaticText2->setEnabled(true);
        if (floorSizeKnown()) {
            TextField1->setText(Plot::current().floorSizeWidth);
            TextField2->setText(Plot::current().floorSizeDepth);
            showSizeUnits();
        }
        TextField1->setEnabled(true);
        TextField2->setEnabled(true);
    } else {
        StaticText1->setEnabled(false);
        TextField1->clear();
        TextField1->setEnabled(false);
        StaticText2->setEnabled(false);
        TextField2->clear();
        TextField2->setEnabled(false);
    }
}

void prefswindow::CheckBoxShow_Action() {
    if (CheckBoxShow->isChecked()) {
        if (floorSizeKnown()) {
            CheckBoxAs->setChecked(true);
            TextField1->setText(Plot::current().floorSizeWidth);
            TextField2->setText(Plot::current().floorSizeDepth);
            showSizeUnits();
        }
        CheckBoxAs->setEnabled(true);
    } else {
        CheckBoxAs->setChecked(false);
        CheckBoxAs->setEnabled(false);
    }
}

void prefswindow::CheckBox_sts_Action() { G.scale_to_stage = CheckBox_sts->isChecked(); }

// The two size fields open alike, empty and greyed, a floor in use or not: "Show as", when it
// is ticked, fills and offers them both (a depth alone beside an empty width read as a size).
void prefswindow::TextField2_Open() {
    for (QLineEdit *f : {TextField1, TextField2}) {
        f->setEnabled(false);
        f->clear();
    }
}
