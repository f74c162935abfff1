#include "palettes/TextPaletteEntry.h"

#include "app/Document.h"
#include "platform/Dispatch.h"
#include "platform/TextAlignment.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

TextPaletteEntry::TextPaletteEntry(QWidget *parent) : QTextEdit(parent) {
    setAcceptRichText(false); // one style for the whole text: pasted formats are dropped
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A line longer than the entry is wide wraps within it, and the block placed has the same
    // lines: the user sees how long a note runs before it goes on the stage.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    style_.font = QStringLiteral("System");
    setTextColor(Qt::black);
    applyFont();
    connect(this, &QTextEdit::textChanged, this, [this] { Dispatch::guardedVoid([this] { lineitup(); }); });
}

// The letters the stage draws the block in, at the size it draws them, whatever the screen's
// resolution.
void TextPaletteEntry::applyFont() {
    setFont(TextStyle::of(style_.font, style_.size, style_.bold, style_.color, style_.alignment).stageFont());
}

void TextPaletteEntry::setFontName(const QString &name) {
    style_.font = name;
    applyFont();
}

void TextPaletteEntry::setTextSize(double points) {
    style_.size = points;
    applyFont();
}

void TextPaletteEntry::setBold(bool on) {
    style_.bold = on;
    applyFont();
}

void TextPaletteEntry::setTextColor(const QColor &c) {
    style_.color = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

// Every paragraph takes the alignment, also one that came with an alignment of its own, so the
// entry shows the lines as the placed block will have them.
void TextPaletteEntry::setAlignment(int code) {
    style_.alignment = code;
    const Qt::Alignment align = TextAlignment::toQt(code);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(align);
    document()->setDefaultTextOption(option);
    if (aligning_)
        return;
    aligning_ = true;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if ((block.blockFormat().alignment() & Qt::AlignHorizontal_Mask) ==
            (align & Qt::AlignHorizontal_Mask))
            continue;
        QTextCursor c(block);
        QTextBlockFormat format;
        format.setAlignment(align);
        c.mergeBlockFormat(format);
    }
    aligning_ = false;
}

// The entry lays its text out at its view's width, less the document's margin either side; an
// entry not laid out yet takes its view's width.
int TextPaletteEntry::lineWidth() const {
    qreal room = document()->textWidth();
    if (room <= 0)
        room = viewport()->width();
    return std::max(1, int(room - 2 * document()->documentMargin()));
}

// The render belongs to the text block: while anything else is armed (placing or held
// disarmed for a badge) its pending picture is left alone, so that moving the pointer across
// this palette cannot swap a catalogue item's picture for text.
void TextPaletteEntry::dochange() {
    if (!pending || ((pending->placing || pending->armed != Armed::Nothing) && !pending->placing_note()))
        return;
    pending->pick_pic = renderTextBlock(
        toPlainText(), TextStyle::of(style_.font, style_.size, style_.bold, style_.color, style_.alignment),
        lineWidth());
}

void TextPaletteEntry::lineitup() {
    const int code = highlightedAlignment ? highlightedAlignment() : 0;
    if (code != 0)
        setAlignment(code);
}

void TextPaletteEntry::onPaletteOpened(bool keepSize) {
    if (!keepSize)
        setTextSize(12);
}

void TextPaletteEntry::keyPressEvent(QKeyEvent *e) {
    Dispatch::guardedVoid([this] { lineitup(); });
    QTextEdit::keyPressEvent(e);
}

void TextPaletteEntry::focusInEvent(QFocusEvent *e) {
    Dispatch::guardedVoid([this] { lineitup(); });
    QTextEdit::focusInEvent(e);
}
