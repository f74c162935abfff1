// A placed text block keeps its text in 255 bytes (UTF-8): the text palette takes what fits of
// what would go past that, whole letters only, and says the rest was not added, so a placed
// note's text is never cut on the stage or in the file.
#include "PaletteFixture.h"

#include "platform/BinaryStream.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <functional>

namespace {
const QString kLimitMessage = QStringLiteral("A text block holds at most 255 bytes of text.");

int bytes(const QString &s) {
    return int(s.toUtf8().size());
}

// Types text as the keyboard does, letters beyond ASCII included.
void type(QWidget *target, const QString &text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}
} // namespace

// Typed or pasted, with letters of one and of two bytes: what fits is taken, whole letters only,
// what would pass the limit is not added, and the user is told each time.
TEST_F(PaletteTest, EntryTakesWhatFitsOfTextPastTheLimitAndSaysSo) {
    struct Case {
        const char *what;
        QString before;
        QString added;
        bool paste; // through Edit > Paste, else typed key by key
        QString after;
        int messages;
    };
    const QString a254(254, QLatin1Char('a'));
    const QString a200(200, QLatin1Char('a'));
    const QString e27(27, QChar(0xE9)), e28(28, QChar(0xE9)); // "é": two bytes each
    const Case cases[] = {
        {"typed to the limit", a254, QStringLiteral("b"), false, a254 + QLatin1Char('b'), 0},
        {"typed past the limit", a254, QStringLiteral("bc"), false, a254 + QLatin1Char('b'), 1},
        {"typed two-byte letter at 254", a254, QString(QChar(0xE9)), false, a254, 1},
        {"pasted to 254 bytes", a200, e27, true, a200 + e27, 0},
        {"pasted to 256 bytes", a200, e28, true, a200 + e27, 1},
        {"301 bytes pasted into an empty entry", QString(), QString(301, QLatin1Char('x')), true,
         QString(255, QLatin1Char('x')), 1},
        {"pasted past the limit at the end", a200, QStringLiteral("0123456789").repeated(7), true,
         a200 + QStringLiteral("0123456789").repeated(5) + QStringLiteral("01234"), 1},
        {"a letter of two code units and four bytes at 252", QString(252, QLatin1Char('a')),
         QString::fromUcs4(U"\U0001F3B8\U0001F3B8"), true, QString(252, QLatin1Char('a')), 1},
        {"a letter with its accent mark not split", QString(252, QLatin1Char('a')),
         QStringLiteral("e\u0301e\u0301"), true, QString(252, QLatin1Char('a')) + QStringLiteral("e\u0301"),
         1},
    };
    TextPalette &p = textPalette();
    p.show();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    for (const Case &c : cases) {
        entry().setPlainText(c.before);
        entry().moveCursor(QTextCursor::End);
        entry().setFocus();
        dialogs.shown.clear();
        if (c.paste) {
            QGuiApplication::clipboard()->setText(c.added);
            CommandDispatch::enableMenuItems();
            MenuBar::instance().byName("EditPaste")->action()->trigger();
        } else {
            type(&entry(), c.added);
        }
        EXPECT_EQ(entry().toPlainText(), c.after) << c.what;
        EXPECT_LE(bytes(entry().toPlainText()), TextPalette::kMaxTextBytes) << c.what;
        EXPECT_EQ(dialogs.shown.count(kLimitMessage), c.messages) << c.what;
    }
    // After a refusal the caret stands where the refused text would have gone.
    entry().setPlainText(a254);
    QTextCursor at = entry().textCursor();
    at.setPosition(10);
    entry().setTextCursor(at);
    type(&entry(), QStringLiteral("xy"));
    EXPECT_EQ(entry().toPlainText(), a254.left(10) + QLatin1Char('x') + a254.mid(10));
    EXPECT_EQ(entry().textCursor().position(), 11);
}

// A six-line venue note, written through Edit > Add Text as a user writes it: typed key by key
// with Return between the lines, pasted with the entry's own Ctrl+V, or dropped on it. Past 255
// bytes the user is told, the entry keeps every letter that fits, and the block placed holds all
// the entry shows.
TEST_F(PaletteTest, AVenueNotePastTheLimitIsStoppedWithASign) {
    const QStringList lines{QStringLiteral("Venue: The Old Corn Exchange, Market Square, Little Hampton"),
                            QStringLiteral("Load in from 14:00 by the rear dock; lift to the stage level."),
                            QStringLiteral("Stage 24 x 16 ft, 3 ft high, no rake, drum riser 8 x 8 ft."),
                            QStringLiteral("Power: two 16 A sockets stage left, one stage right."),
                            QStringLiteral("Parking for one van behind the hall after 18:00 only."),
                            QStringLiteral("Contact: Sam Okafor, stage manager, 0161 496 0000")};
    const QString note = lines.join(QLatin1Char('\n'));
    ASSERT_GT(bytes(note), TextPalette::kMaxTextBytes);
    struct Path {
        const char *what;
        std::function<void(TextPaletteEntry &)> write;
    } const paths[] = {
        {"typed",
         [&lines](TextPaletteEntry &) {
             for (const QString &line : lines) {
                 if (&line != &lines.front()) {
                     QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                     QApplication::sendEvent(QApplication::focusWidget(), &down);
                 }
                 type(QApplication::focusWidget(), line);
             }
         }},
        {"pasted with Ctrl+V",
         [&note](TextPaletteEntry &) {
             QGuiApplication::clipboard()->setText(note);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"dropped",
         [&note](TextPaletteEntry &e) {
             QMimeData data;
             data.setText(note);
             const QPoint at(10, 10);
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &move);
             QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(e.viewport(), &drop);
         }},
    };
    for (const Path &path : paths) {
        SCOPED_TRACE(path.what);
        dialogs.shown.clear();
        CommandDispatch::run("EditAddText");
        TextPalette *p = TextPalette::existing();
        ASSERT_NE(p, nullptr);
        p->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        p->textplace1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), p->textplace1);
        path.write(*p->textplace1);
        QApplication::processEvents();
        const QString kept = p->textplace1->toPlainText();
        EXPECT_GE(dialogs.shown.count(kLimitMessage), 1) << "the user is told the note is full";
        EXPECT_LE(bytes(kept), TextPalette::kMaxTextBytes);
        EXPECT_TRUE(note.startsWith(kept)) << kept.toStdString();
        // Every letter that fits was taken, however it came: the next one would pass the limit.
        EXPECT_GT(bytes(note.left(kept.size() + 1)), TextPalette::kMaxTextBytes);
        if (!kept.isEmpty()) {
            p->acceptButton->click();
            click(w->stageCanvas, {300, 200});
            ASSERT_FALSE(Plot::current().items.empty());
            EXPECT_EQ(Plot::current().items.back()->message, kept) << "the block holds what the entry showed";
        }
        TextPalette::existing()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A block at the limit is placed with all its text, and the file keeps every byte of it.
TEST_F(PaletteTest, NoteAtTheLimitKeepsAllItsText) {
    const QString text =
        QString(120, QChar(0xE9)) + QStringLiteral("Mixer FOH") + QString(6, QLatin1Char('!'));
    ASSERT_EQ(bytes(text), 255);
    TextPalette &p = textPalette();
    entry().setPlainText(text);
    ASSERT_EQ(entry().toPlainText(), text);
    p.acceptButton->click();
    click(w->stageCanvas, {300, 200});
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const QString message = Plot::current().items[0]->message;
    EXPECT_EQ(message, text);

    BinaryStream out;
    out.WritePString(message);
    BinaryStream in(out.data());
    EXPECT_EQ(in.ReadPString(), text);
}
