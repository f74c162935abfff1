#include "palettes/TextPaletteEntry.h"

#include "app/Globals.h"
#include "platform/Dispatch.h"
#include "platform/TextAlignment.h"
#include "platform/TextSize.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

TextPaletteEntry::TextPaletteEntry(QWidget *parent) : QTextEdit(parent) {
    setAcceptRichText(false); // one style for the whole text: pasted formats are dropped
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A line runs on as typed, past the entry's width: the block keeps the lines the user made.
    setLineWrapMode(QTextEdit::NoWrap);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    style_.font = QStringLiteral("System");
    setTextColor(Qt::black);
    applyFont();
    connect(this, &QTextEdit::textChanged, this, [this] { Dispatch::guardedVoid([this] { lineitup(); }); });
}

void TextPaletteEntry::applyFont() {
    QFont f = font();
    if (TextStyle::isSystemFont(style_.font))
        f.setFamily(QFont().family());
    else
        f.setFamily(style_.font);
    // The size the stage draws the block at, whatever the screen's resolution.
    f.setPixelSize(TextSize::stagePixels(std::max(1.0, style_.size)));
    f.setBold(style_.bold);
    setFont(f);
    showLines(); // the longest line has changed with the letters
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
    showLines();
}

// The lines run on as typed, and are aligned within the entry's width or within the longest of
// them where that is wider, as the placed block aligns them within its longest line.
void TextPaletteEntry::showLines() {
    const qreal room = std::max<qreal>(1, viewport()->width() - 2 * document()->documentMargin());
    document()->setTextWidth(-1);
    const qreal longest = document()->idealWidth();
    document()->setTextWidth(std::max(room, longest));
}

void TextPaletteEntry::resizeEvent(QResizeEvent *e) {
    QTextEdit::resizeEvent(e);
    showLines();
}

// The render belongs to the text block: while anything else is armed (placing or held
// disarmed for a badge) its pending picture is left alone, so that moving the pointer across
// this palette cannot swap a catalogue item's picture for text.
void TextPaletteEntry::dochange() {
    if ((G.placing || G.armed != Armed::Nothing) && !G.placing_note())
        return;
    G.pick_pic = renderTextBlock(
        toPlainText(), TextStyle::of(style_.font, style_.size, style_.bold, style_.color, style_.alignment));
}

void TextPaletteEntry::lineitup() {
    const int code = highlightedAlignment ? highlightedAlignment() : 0;
    if (code != 0)
        setAlignment(code);
    else
        showLines();
}

void TextPaletteEntry::Event_Open(bool keepSize) {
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
