// The text palette's construction, its buttons, the Edit tool, its window events and reset_all.
#include "palettes/TextPalette.h"
#include "platform/CanvasWindow.h"
#include "platform/PaletteAccessible.h"
#include "platform/WindowPlacement.h"
#include "plot/EditHistory.h"

#include "app/Document.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "plot/StageItem.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <algorithm>
#include <utility>

using Controls::make;
using Controls::onClicked;

namespace {
QPointer<TextPalette> g_palette;
TextPaletteEntry *g_entry = nullptr; // the open palette's entry field

int whole(double v) {
    return toInt32(v);
}

// The palette disarms its own text block only: an item armed elsewhere stays armed.
void disarmBlock(PendingInsert &pending) {
    if (pending.placing_note())
        pending.clear();
}
} // namespace

TextPalette &TextPalette::instance(Document &writesOn) {
    if (!g_palette) {
        auto *p = new TextPalette(writesOn, CanvasWindow::widgetOf(StageView::existing()));
        g_palette = p;
        p->show();
        p->onOpened();
    }
    return *g_palette;
}

TextPalette *TextPalette::existing() {
    return g_palette.data();
}

TextPaletteEntry *TextPalette::entryInUse() {
    return g_entry;
}

TextPalette::TextPalette(Document &writesOn, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), document(writesOn) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TextPalette"));
    setWindowTitle(QStringLiteral("Text"));
    PaletteAccessible::makeWindow(this);
    Controls::setTextSize(this, 12);
    setMinimumSize(kWidth, 244);
    setMaximumSize(1080, 864);
    resize(kWidth, kHeight);
    makeControls();
    if (parent) {
        // Level with the stage window; the left edge is set when the palette opens.
        move(x(), parent->geometry().top());
    }
}

TextPalette::~TextPalette() {
    restoreEditedBlock();
    // Gone with the stage window it floated over: its armed block can no longer be placed.
    if (!closed_)
        disarmBlock(document.pending);
    if (g_entry == textplace1)
        g_entry = nullptr;
    if (g_palette == this)
        g_palette = nullptr;
}

void TextPalette::makeControls() {
    makeTools();

    CheckStyle = make<QCheckBox>(this, "CheckStyle", 23, 225, 85, 20);
    CheckStyle->setText(QStringLiteral("SaveStyle"));
    CheckText = make<QCheckBox>(this, "CheckText", 241, 225, 80, 20);
    CheckText->setText(QStringLiteral("SaveText"));

    buttoncancel = make<QPushButton>(this, "buttoncancel", 25, 258, 110, 20);
    buttoncancel->setText(QStringLiteral("Cancel Text"));
    buttoncancel->hide();
    onClicked(buttoncancel, [this] { onCancelTextClicked(); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (buttoncancel->isVisible())
            buttoncancel->click();
    });

    closeButton = make<QPushButton>(this, "closeButton", 146, 258, 80, 20);
    closeButton->setText(QStringLiteral("Close"));
    onClicked(closeButton, [this] { onCloseClicked(); });

    acceptButton = make<QPushButton>(this, "acceptButton", 238, 258, 80, 20);
    acceptButton->setText(QStringLiteral("OK"));
    acceptButton->setDefault(true);
    onClicked(acceptButton, [this] { onOkClicked(); });

    textplace1 = make<TextPaletteEntry>(this, "textplace1", 27, 68, 290, 148);
    textplace1->pending = &document.pending;
    textplace1->setAccessibleName(QStringLiteral("Text"));
    textplace1->highlightedAlignment = [this] { return highlightedAlignment(); };
    textplace1->onPaletteOpened(CheckStyle->isChecked() || CheckText->isChecked());
    textplace1->setFocus();
    connect(textplace1, &QTextEdit::textChanged, this,
            [this] { Dispatch::guardedVoid([this] { keepWithinLimit(); }); });
}

// The plot file keeps a text block's text in at most kMaxTextBytes bytes. An edit that would
// go past that (typing, pasting, dropping, Edit > Paste) adds what fits of it, whole letters
// only, and the user is told that the rest was not added, so that no text is ever cut short
// later, on the stage, in print or in the file.
void TextPalette::keepWithinLimit() {
    const QString text = textplace1->toPlainText();
    if (text.toUtf8().size() <= kMaxTextBytes) {
        acceptedText_ = text;
        return;
    }
    // What the edit put in: the text between what it left of the text before, at its start
    // and at its end.
    const QString &before = acceptedText_;
    qsizetype head = 0;
    while (head < before.size() && head < text.size() && before[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < text.size() - head &&
           before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    const QString inserted = text.mid(head, text.size() - head - tail);
    const qsizetype room = kMaxTextBytes - (text.left(head) + text.right(tail)).toUtf8().size();
    // As many whole letters of it as the bytes left hold.
    qsizetype fits = 0;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, inserted);
    for (qsizetype next = letters.toNextBoundary(); next > 0; next = letters.toNextBoundary()) {
        if (inserted.left(next).toUtf8().size() > room)
            break;
        fits = next;
    }
    const QString kept = text.left(head) + inserted.left(fits) + text.right(tail);
    {
        const QSignalBlocker quiet(textplace1);
        textplace1->setPlainText(kept);
        QTextCursor c = textplace1->textCursor();
        c.setPosition(int(head + fits));
        textplace1->setTextCursor(c);
    }
    acceptedText_ = kept;
    Dialogs::message(
        this, QStringLiteral("A text block holds at most 255 bytes of text."),
        QStringLiteral("Letters with accents and other signs take two bytes or more. What was typed or "
                       "pasted past the limit has not been added."));
}

// Controls keep their distances to the edges they are locked to; the entry grows.
void TextPalette::layoutForSize() {
    const int dx = width() - kWidth;
    const int dy = height() - kHeight;
    alignGroup->move(alignGroup->x(), 226 + dy);
    CheckStyle->move(23, 225 + dy);
    CheckText->move(241 + dx, 225 + dy);
    buttoncancel->move(25 + dx, 258 + dy);
    closeButton->move(146 + dx, 258 + dy);
    acceptButton->move(238 + dx, 258 + dy);
    textplace1->resize(std::max(1, 290 + dx), std::max(1, 148 + dy));
}

// ---- Buttons ----

void TextPalette::onOkClicked() {
    if (textplace1->toPlainText().isEmpty())
        return;
    // Armed first, so that the render knows the pending picture is the block's.
    document.pending.arm(Armed::Text, Picture(), QString());
    textplace1->dochange();
    buttoncancel->show();
    // Nothing shows the change but the pointer over the stage: a screen reader is told.
    Announce::say(this, QStringLiteral("Text ready to place: click the stage, or press Return on it"));
    // The stage takes the keys, where Return places the text.
    if (StageView *stage = StageView::existing())
        stage->bringToFront();
}

void TextPalette::onCloseClicked() {
    const bool keepStyle = CheckStyle->isChecked();
    const bool keepText = CheckText->isChecked();
    if (!keepStyle && !keepText) {
        close();
    } else {
        if (!keepText) {
            textplace1->clear();
            restoreEditedBlock(); // its edited text is gone with the entry's
        } else {
            showEditedBlock();
        }
        hide();
    }
    MenuMarks::setChecked("WindowText", false);
}

void TextPalette::onCancelTextClicked() {
    restoreEditedBlock();
    if (!CheckStyle->isChecked()) {
        reset_all();
    } else {
        disarmBlock(document.pending);
        textplace1->clear();
        buttoncancel->hide();
    }
}

void TextPalette::followArmed() {
    if (document.pending.armed != Armed::Nothing && document.pending.armed != Armed::Text)
        buttoncancel->hide();
}

void TextPalette::reset_all() {
    disarmBlock(document.pending);
    CheckText->setChecked(false);
    textplace1->clear();
    textplace1->setAlignment(1);
    textplace1->setBold(false);
    textplace1->setTextColor(Qt::black);
    textplace1->setTextSize(12);
    textplace1->setFontName(QStringLiteral("smallsystem"));
    buttoncancel->hide();
}

// ---- The Edit tool: takes the one selected text block back into the entry ----

void TextPalette::onEditSelectedClicked() {
    StageView *stage = StageView::existing();
    if (!stage)
        return;
    const auto &items = stage->plot.items;
    int count = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->selected) {
            ++count;
            last = i;
        }
    }
    if (count != 1) {
        Dialogs::message(this, QStringLiteral("Please select one text block to edit."));
        return;
    }
    const InstrumentPtr item = items[last];
    if (!item->note)
        return;
    // The block leaves the stage's sight but not the plot: nothing is lost until the edited
    // block is placed in its stead, and a save meanwhile still keeps it.
    restoreEditedBlock();
    edited_ = item;
    item->seen = false;
    item->selected = item->toresize = false;
    textplace1->setTextSize(item->notesize);
    textplace1->setBold(item->notebold);
    textplace1->setTextColor(item->notecolor);
    textplace1->setPlainText(item->message);
    textplace1->setFontName(item->fontname);
    textplace1->setAlignment(item->lined);
    stage->repaintStage(
        QRect(0, 0, stage->canvasSize().width(), stage->canvasSize().height() - stage->plot.bandHeight()));
    textplace1->dochange();
    CommandDispatch::requestEnable();
}

void TextPalette::editedBlockPlaced() {
    const InstrumentPtr item = std::exchange(edited_, nullptr);
    if (!item)
        return;
    item->seen = true;
    StageView *stage = StageView::existing();
    if (!stage)
        return;
    auto &items = stage->plot.items;
    const auto at = std::find(items.begin(), items.end(), item);
    if (at == items.end())
        return;
    const int index = int(at - items.begin());
    items.erase(at);
    // One Undo takes back the placing of the edited block and brings this one back.
    stage->document.history.recordRemove(item, index, true);
    stage->repaintStage(item->box());
}

void TextPalette::restoreEditedBlock() {
    showEditedBlock();
    edited_ = nullptr;
}

void TextPalette::showEditedBlock() {
    if (!edited_)
        return;
    edited_->seen = true;
    if (StageView *stage = StageView::existing())
        stage->repaintStage(edited_->box());
}

// ---- Window events ----

void TextPalette::onOpened() {
    g_entry = textplace1;
    // At the screen's left, level with the stage window, but clear of its menu bar and of the
    // other palettes where the screen leaves room.
    if (const QWidget *stage = CanvasWindow::widgetOf(StageView::existing()))
        WindowPlacement::placeClearOf(*this, QPoint(0, geometry().top()),
                                      WindowPlacement::othersAround(*stage, *this));
    else
        WindowPlacement::placeOnScreen(*this, QPoint(0, geometry().top()));
    opened_ = true;
}

void TextPalette::onClosed() {
    restoreEditedBlock();
    MenuMarks::setChecked("WindowText", false);
    disarmBlock(document.pending);
}

void TextPalette::onResizing() {
    alignGroup->move(whole(width() / 2.0 - alignGroup->width() / 2.0), alignGroup->y());
    styleGroup->move(whole(width() / 2.0 - styleGroup->width() / 2.0), styleGroup->y());
    textplace1->dochange();
}

void TextPalette::onResized() {
    alignGroup->move(whole(width() / 2.0 - alignGroup->width() / 2.0), alignGroup->y());
    styleGroup->move(whole(width() / 2.0 - styleGroup->width() / 2.0), styleGroup->y());
    if (!textplace1->toPlainText().isEmpty())
        textplace1->dochange();
}

void TextPalette::onPointerEntered() {
    activateWindow();
}

void TextPalette::onPointerLeft() {
    textplace1->dochange();
    if (StageView *stage = StageView::existing()) {
        CanvasWindow::of(*stage).widget().show();
        CanvasWindow::of(*stage).widget().raise();
    }
}

void TextPalette::closeEvent(QCloseEvent *e) {
    if (!closed_) {
        closed_ = true;
        Dispatch::guardedVoid([this] { onClosed(); });
    }
    e->accept();
}

void TextPalette::resizeEvent(QResizeEvent *e) {
    QWidget::resizeEvent(e);
    if (!textplace1)
        return;
    layoutForSize();
    // Only a change of size the window had: not the first layout when it is shown.
    if (opened_ && e->oldSize().isValid() && e->oldSize() != e->size()) {
        Dispatch::guardedVoid([this] { onResizing(); });
        Dispatch::guardedVoid([this] { onResized(); });
    }
}

void TextPalette::enterEvent(QEnterEvent *e) {
    QWidget::enterEvent(e);
    Dispatch::guardedVoid([this] { onPointerEntered(); });
}

void TextPalette::leaveEvent(QEvent *e) {
    QWidget::leaveEvent(e);
    Dispatch::guardedVoid([this] { onPointerLeft(); });
}
