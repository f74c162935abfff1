// The free-text input-list window: its form, its events and its accessor.
#include "inputlist/InputListWindow.h"

#include "app/App.h"
#include "app/StageView.h"
#include "inputlist/ListPageLayout.h"
#include "inputlist/ListWriting.h"
#include "inputlist/StageKeys.h"
#include "insert/LoadInWindow.h"
#include "menus/FrontWindow.h"
#include "menus/MenuMarks.h"
#include "platform/Announce.h"
#include "platform/CanvasWindow.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/PaletteAccessible.h"
#include "platform/WindowPlacement.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <utility>

namespace {
using Controls::make;
// A QPointer goes null by itself when the window is deleted, which WA_DeleteOnClose does once a
// close is accepted; existing() then gives null and instance() builds a new window.
QPointer<InputListWindow> g_window;
using Controls::setTextSize;
} // namespace

// An existing window keeps the document it was built with, so `shown` counts only when a new one
// is made. g_window is set before show() and onOpened(), so that code they run which asks for the
// window finds this one and doesn't build a second.
InputListWindow &InputListWindow::instance(Document &shown) {
    QWidget *stage = CanvasWindow::widgetOf(StageView::existing());
    if (!g_window) {
        auto *w = new InputListWindow(shown, stage);
        g_window = w;
        w->show();
        Dispatch::guardedVoid([w] { w->onOpened(); });
    } else {
        // Made while no stage (or another one) was open: it becomes this stage window's.
        WindowPlacement::followOwner(*g_window, stage);
    }
    return *g_window;
}

InputListWindow *InputListWindow::existing() {
    return g_window.data();
}

InputListWindow::InputListWindow(Document &shown, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      document(shown), plot(shown.plot) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InputListWindow"));
    Layout();
    CreateControls();
    // In front, this window owns Edit: its commands act on the list (or on the number field
    // while that has the focus) and never on the stage's items.
    editor_ = std::make_unique<FrontWindow::EditorRegistration>(
        this, FrontWindow::Editor{[this]() -> QWidget * {
            return countToField->hasFocus() ? static_cast<QWidget *>(countToField)
                                            : static_cast<QWidget *>(listText);
        }});
}

// Defined here because the header only forward-declares EditorRegistration, and unique_ptr needs
// the whole type to delete it.
InputListWindow::~InputListWindow() = default;

void InputListWindow::Layout() {
    setWindowTitle(QStringLiteral("InputList"));
    PaletteAccessible::makeWindow(this);
    setFixedSize(kWidth, kHeight);
}

void InputListWindow::CreateControls() {
    // Qt's default Tab order follows the order of creation, so moving these blocks changes where
    // Tab and Ctrl+Tab go.
    numberingGroup = make<QGroupBox>(this, "numberingGroup", {13, 392, 192, 32});

    buttonGo = make<QPushButton>(numberingGroup, "buttonGo", {156, 399, 36, 20});
    buttonGo->setText(QStringLiteral("OK"));
    buttonGo->setEnabled(false);
    connect(buttonGo, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onNumberClicked(); }); });

    countToField = make<QLineEdit>(numberingGroup, "countToField", {118, 396, 29, 24});
    countToField->setEnabled(false);
    countToField->setMaxLength(2);
    // With at most two digits, Numberit() counts to 99 at the most; an empty field passes too and
    // reads as 0.
    countToField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), countToField));
    countToField->setAlignment(Qt::AlignCenter);
    countToField->setAccessibleName(QStringLiteral("Last line number"));
    setTextSize(countToField, 12);

    numberToBox = make<QCheckBox>(numberingGroup, "numberToBox", {22, 398, 92, 20});
    numberToBox->setText(QStringLiteral("Number to"));
    connect(numberToBox, &QCheckBox::toggled, this,
            [this] { Dispatch::guardedVoid([this] { onNumberToToggled(); }); });

    listText = make<QTextEdit>(this, "listText", {13, 14, 192, 369});
    listText->setAccessibleName(QStringLiteral("Input list"));
    listText->setTabChangesFocus(false);
    // Tab types a tab in the list; Ctrl+Tab (and Ctrl+Shift+Tab) leave it, as in any editor
    // that keeps Tab for itself.
    listText->installEventFilter(this);
    listText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUpTextArea(*listText);
    // Every edit of the text, typed, pasted, cleared or numbered, is the plot's at once.
    connect(listText->document(), &QTextDocument::contentsChanged, this, [this] {
        // Text the window itself is putting in is not an edit, and while a newer text waits in
        // pendingText_ the area holds an outdated one; storing either would record a false edit or
        // put the old list back over the plot's.
        if (!showingPlotText_ && !hasPendingText_)
            document.history.edit([this] { plot.listText = listText->toPlainText(); });
    });

    PushButtonWrite = make<QPushButton>(this, "PushButtonWrite", {92, 433, 113, 20});
    PushButtonWrite->setText(QStringLiteral("Write To Stage"));
    PushButtonWrite->setDefault(true);
    setTextSize(PushButtonWrite, 12);
    connect(PushButtonWrite, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onWriteToStageClicked(); }); });

    PushButtonClear = make<QPushButton>(this, "PushButtonClear", {13, 433, 67, 20});
    PushButtonClear->setText(QStringLiteral("Clear"));
    setTextSize(PushButtonClear, 12);
    connect(PushButtonClear, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onClearClicked(); }); });
}

void InputListWindow::setUpTextArea(QTextEdit &area) {
    area.setAcceptRichText(false);
    area.setAlignment(Qt::AlignLeft);
    setTextSize(&area, 12);
    QPalette pal = area.palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    area.setPalette(pal);
}

void InputListWindow::showPlotText(const QString &text) {
    if (isVisible()) {
        // A text still waiting is older than this one, so it is dropped; clearing the flag also
        // lets later typing reach the plot again.
        hasPendingText_ = false;
        pendingText_.clear();
        setPlotTextNow(text);
        return;
    }
    // Only the latest text is kept: three changes while hidden cost one fill of the area at the
    // next show.
    pendingText_ = text;
    hasPendingText_ = true;
}

// toPlainText() ends lines with character 10 while the text given may use 13, so the comparison
// brings both to one form: "1.\r2." counts as equal to "1.\n2.".
void InputListWindow::setPlotTextNow(const QString &text) {
    // The same text again keeps the caret and the text area's own undo history.
    if (listText->toPlainText() == QString(text).replace(QChar(13), QChar(10)))
        return;
    // setPlainText() emits contentsChanged before it returns; the flag keeps the handler in
    // CreateControls() from recording this as a user's edit.
    showingPlotText_ = true;
    listText->setPlainText(text);
    showingPlotText_ = false;
}

void InputListWindow::takePendingText() {
    // The flag, not the text, tells whether something waits: an empty text is a valid one and must
    // empty the area.
    if (!hasPendingText_)
        return;
    const QString text = std::exchange(pendingText_, QString());
    setPlotTextNow(text);
    hasPendingText_ = false;
}

void InputListWindow::showEvent(QShowEvent *e) {
    takePendingText();
    QWidget::showEvent(e);
}

// ---- Events ----

void InputListWindow::onOpened() {
    const LoadInWindow &palette = LoadInWindow::instance(document);
    const QRect paletteArea = palette.geometry();
    const QWidget &stage = CanvasWindow::of(StageView::instance()).widget();
    // Clear of the palette's buttons and of the stage's menu bar where the screen leaves room.
    WindowPlacement::placeClearOf(
        *this, QPoint(paletteArea.left() + paletteArea.width() + 20, stage.geometry().top()),
        WindowPlacement::othersAround(stage, *this));
    if (!plot.listText.isEmpty())
        setPlotTextNow(plot.listText);
}

void InputListWindow::placeBesideStage() {
    // The window's own width and a gap of 20 are taken off the stage's left edge: with the stage
    // at 600, the place asked for is 600 - 218 - 20 = 362.
    const QWidget &stage = CanvasWindow::of(StageView::instance()).widget();
    WindowPlacement::placeClearOf(*this,
                                  QPoint(stage.geometry().left() - width() - 20, stage.geometry().top()),
                                  WindowPlacement::othersAround(stage, *this));
}

// Tells closeEvent() whether the window stays: true after hiding it, with its text kept; false
// while the program quits, when the close must go through. The window is hidden before giveBack()
// puts the keys on the stage.
bool InputListWindow::hideInsteadOfClosing(bool appQuitting) {
    if (appQuitting)
        return false;
    hide();
    MenuMarks::setChecked("windowInputList", false);
    StageKeys::giveBack();
    return true;
}

void InputListWindow::onClosed() {
    MenuMarks::setChecked("windowInputList", false);
}

bool InputListWindow::eventFilter(QObject *watched, QEvent *e) {
    if (watched == listText && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Qt reports Shift+Tab as Key_Backtab, so either that key or the Shift flag means
        // backwards. The keypad flag is ignored, but Alt or Meta held with Ctrl leaves the key to
        // the text area.
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (mods & Qt::ControlModifier) &&
            !(mods & ~(Qt::ControlModifier | Qt::ShiftModifier))) {
            const bool back = k->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void InputListWindow::closeEvent(QCloseEvent *e) {
    const App *app = App::instance();
    const bool quitting = app && app->quitting;
    const bool keep = Dispatch::guarded([this, quitting] { return hideInsteadOfClosing(quitting); }, true);
    if (keep) {
        // Ignoring the event keeps the window alive; an accepted close would delete it, with its
        // fields, through WA_DeleteOnClose.
        e->ignore();
        return;
    }
    Dispatch::guardedVoid([this] { onClosed(); });
    e->accept();
}

// ---- Actions ----

void InputListWindow::WriteToPage() {
    // Nothing is copied from the area first: edits reach plot.listText as they are made, and
    // writeList() takes the list from there.
    writeList(StageView::instance());
}

void InputListWindow::Numberit() {
    // For "3" the text becomes "1.", "2.", "3.", each ended by character 13, so the area shows a
    // fourth, empty line; an empty field gives 0 and empties the area.
    const int n = ListPageLayout::numericValue(countToField->text().trimmed());
    QString text;
    for (int i = 1; i <= n; ++i)
        text += QString::number(i) + QLatin1Char('.') + QChar(13);
    listText->setPlainText(text);
}

void InputListWindow::onNumberClicked() {
    if (listText->toPlainText().isEmpty()) {
        Numberit();
        return;
    }
    // Replacing loses the list typed: Cancel is the default answer.
    if (Dialogs::confirmLoss(*this, listText, QStringLiteral("Replace all with numbers?"), QString(),
                             QStringLiteral("Replace")))
        Numberit();
}

void InputListWindow::onNumberToToggled() {
    const bool on = numberToBox->isChecked();
    // Enabled first: a disabled field can't take the focus asked for below.
    countToField->setEnabled(on);
    buttonGo->setEnabled(on);
    if (on)
        countToField->setFocus();
}

// Clearing also drops the text area's undo history, so a list is only cleared when the user
// says so.
void InputListWindow::onClearClicked() {
    if (listText->toPlainText().isEmpty())
        return;
    // clear() goes through the contentsChanged handler and so empties plot.listText too, while
    // plot.listWritten, which the band is laid out from, is left as it was.
    if (Dialogs::confirmLoss(
            *this, listText, QStringLiteral("Clear the input list?"),
            QStringLiteral("The text typed here is removed. The list written on the stage stays "
                           "until you write again."),
            QStringLiteral("Clear")))
        listText->clear();
}

void InputListWindow::onWriteToStageClicked() {
    WriteToPage();
    Announce::say(this, QStringLiteral("Input list written to the stage"));
}
