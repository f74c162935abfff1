#include "palettes/textplace.h"

#include "app/Globals.h"
#include "platform/Dispatch.h"
#include "platform/TextAlignment.h"

#include <QTextDocument>
#include <QTextOption>

namespace {
// The old platform's own font names stand for the desktop's font here.
bool isSystemFont(const QString &name) {
    return name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("smallsystem"), Qt::CaseInsensitive) == 0;
}
} // namespace

textplace::textplace(QWidget *parent) : QTextEdit(parent) {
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

void textplace::applyFont() {
    QFont f = font();
    if (isSystemFont(style_.font))
        f.setFamily(QFont().family());
    else
        f.setFamily(style_.font);
    f.setPointSizeF(std::max(1.0, style_.size));
    f.setBold(style_.bold);
    setFont(f);
}

void textplace::setFontName(const QString &name) {
    style_.font = name;
    applyFont();
}

void textplace::setTextSize(double points) {
    style_.size = points;
    applyFont();
}

void textplace::setBold(bool on) {
    style_.bold = on;
    applyFont();
}

void textplace::setTextColor(const QColor &c) {
    style_.color = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Text, c);
    setPalette(pal);
}

void textplace::setAlignment(int code) {
    style_.alignment = code;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(TextAlignment::toQt(code));
    document()->setDefaultTextOption(option);
}

// The render belongs to the text block: while anything else is armed (placing or held
// disarmed for a badge) its pending picture is left alone, so that moving the pointer across
// this palette cannot swap a catalogue item's picture for text.
void textplace::dochange() {
    if ((G.placing || G.armed != Armed::Nothing) && !G.placing_note())
        return;
    TextStyle s = style_;
    if (isSystemFont(s.font))
        s.font.clear();
    G.pick_pic = renderTextBlock(toPlainText(), s);
}

void textplace::lineitup() {
    const int code = highlightedAlignment ? highlightedAlignment() : 0;
    if (code != 0)
        setAlignment(code);
}

void textplace::Event_Open(bool keepSize) {
    if (!keepSize)
        setTextSize(12);
}

void textplace::keyPressEvent(QKeyEvent *e) {
    Dispatch::guardedVoid([this] { lineitup(); });
    QTextEdit::keyPressEvent(e);
}

void textplace::focusInEvent(QFocusEvent *e) {
    Dispatch::guardedVoid([this] { lineitup(); });
    QTextEdit::focusInEvent(e);
}
