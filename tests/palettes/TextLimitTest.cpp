// A placed text block keeps its text in 255 bytes (UTF-8): the text palette refuses what would
// go past that and says so, so a placed note's text is never cut on the stage or in the file.
#include "PaletteFixture.h"

#include "platform/BinaryStream.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>

namespace {
const QString kLimitMessage = QStringLiteral("A text block holds at most 255 bytes of text.");

int bytes(const QString &s) { return int(s.toUtf8().size()); }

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

// Typed or pasted, with letters of one and of two bytes: what fits is taken, what would pass
// the limit is refused whole, and the user is told each time.
TEST_F(PaletteTest, EntryRefusesTextPastTheLimitAndSaysSo) {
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
        {"pasted to 256 bytes", a200, e28, true, a200, 1},
    };
    textwindow &p = textPalette();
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
            MenuBar1::instance().byName("EditPaste")->action()->trigger();
        } else {
            type(&entry(), c.added);
        }
        EXPECT_EQ(entry().toPlainText(), c.after) << c.what;
        EXPECT_LE(bytes(entry().toPlainText()), textwindow::kMaxTextBytes) << c.what;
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

// A block at the limit is placed with all its text, and the file keeps every byte of it.
TEST_F(PaletteTest, NoteAtTheLimitKeepsAllItsText) {
    const QString text = QString(120, QChar(0xE9)) + QStringLiteral("Mixer FOH") + QString(6, QLatin1Char('!'));
    ASSERT_EQ(bytes(text), 255);
    textwindow &p = textPalette();
    entry().setPlainText(text);
    ASSERT_EQ(entry().toPlainText(), text);
    p.PushButton1->click();
    click(w->Canvas1, {300, 200});
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const QString message = Plot::current().items[0]->message;
    EXPECT_EQ(message, text);

    BinaryStream out;
    out.WritePString(message);
    BinaryStream in(out.data());
    EXPECT_EQ(in.ReadPString(), text);
}
