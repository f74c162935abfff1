// The title of an older plot put on the stage as a text note when the plot is opened.
#include "plot/TitleNote.h"
#include "DressingFixture.h"

#include <QFontMetrics>
#include <QTextEdit>

namespace {
// The note a plot's name makes for `title`, typeset as the reader sets the text area up.
InstrumentPtr titleNote(StageWindow &w, const QString &title) {
    w.nameTextArea->setFontFamily(QStringLiteral("system"));
    w.nameTextArea->setFontPointSize(18);
    w.nameTextArea->setAlignment(Qt::AlignLeft);
    w.nameTextArea->setTextColor(Qt::black);
    w.plot.nameOnStage = title;
    return addTitleNote(w.plot, title, w.nameTextArea->fontFamily(), w.nameTextArea->fontPointSize(),
                        w.nameTextArea->fontWeight() >= QFont::Bold, w.nameTextArea->textColor(),
                        w.stageCanvas->height() - Plot::current().bandHeight() - 24);
}
} // namespace

// The note is as large as its text: descenders and long titles are not cut.
TEST_F(DressingTest, TitleNoteIsSizedToItsText) {
    const InstrumentPtr caps = titleNote(*w, QStringLiteral("TOMATO"));
    const QFont font = w->nameTextArea->currentFont();
    const InstrumentPtr low = titleNote(*w, QStringLiteral("Typography gig"));
    const QRect ink = QFontMetrics(font).tightBoundingRect(QStringLiteral("Typography gig"));
    EXPECT_GE(low->height, ink.height() - 1) << "from the top of the T to the foot of the y";
    EXPECT_GE(low->height, caps->height + 3) << "the descenders are there";
    EXPECT_GE(low->width, ink.width() - 2);
    EXPECT_EQ(low->width, low->p.width());
    EXPECT_EQ(low->height, low->p.height());
    // The bottom row of the picture holds ink: it was trimmed, not cut.
    const QImage pic = low->p.image();
    int bottomInk = 0;
    for (int x = 0; x < pic.width(); ++x)
        bottomInk += qGray(pic.pixel(x, pic.height() - 1)) < 200;
    EXPECT_GT(bottomInk, 0);
    EXPECT_TRUE(low->note);
    EXPECT_EQ(low->left, 12);
}
