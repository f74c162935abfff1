#include "AppFixture.h"

#include "dialogs/DocWindow.h"
#include "dialogs/LicenceDialog.h"
#include "library/PrefsMessages.h"
#include "library/PrefsWrites.h"
#include "platform/BinaryStream.h"

#include <QPushButton>
#include <QTextEdit>
#include <QtTest/QTest>

using LicenceTest = AppFixture;

TEST_F(LicenceTest, NotAgreedWithoutAStore) {
    do_prefs(*app);
    EXPECT_FALSE(app->agreed);
    EXPECT_FALSE(QFile::exists(PrefsStore::path())); // reading creates nothing
}

TEST_F(LicenceTest, AgreeCreatesTheStoreAndHoldsAtTheNextStart) {
    LicenceDialog &w = LicenceDialog::instance();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("End-User License Agreement"));
    EXPECT_EQ(w.acceptButton->text(), QStringLiteral("Agree"));
    EXPECT_EQ(w.rejectButton->text(), QStringLiteral("Don't Agree"));
    w.acceptButton->click();
    EXPECT_TRUE(app->agreed);
    EXPECT_EQ(*PrefsStore::read(QStringLiteral("concur")), QByteArray(1, '\x01'));

    app->agreed = false;
    do_prefs(*app);
    EXPECT_TRUE(app->agreed);
}

TEST_F(LicenceTest, AgreeRewritesALongerStreamToOneByte) {
    ASSERT_TRUE(PrefsStore::write(QStringLiteral("concur"), QByteArray("\x00\xFF\xFF", 3)));
    do_prefs(*app);
    EXPECT_FALSE(app->agreed);
    ASSERT_TRUE(PrefsWrites::writeConcur(true));
    EXPECT_EQ(*PrefsStore::read(QStringLiteral("concur")), QByteArray(1, '\x01'));
}

// The licence is shown as it is: keys typed over it change nothing.
TEST_F(LicenceTest, TheLicenceTextIsShown) {
    LicenceDialog &w = LicenceDialog::instance();
    const QString text = w.licenceText->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("LICENSE AGREEMENT")));
    QTest::keyClicks(w.licenceText, QStringLiteral("f"));
    QTest::keyClick(w.licenceText, Qt::Key_Return);
    QTest::keyClick(w.licenceText, Qt::Key_Delete);
    EXPECT_EQ(w.licenceText->toPlainText(), text);
    w.close();
}

// The licence's paragraphs flow to the window's width: no line of the text is broken by hand
// inside a sentence (a paragraph is one line of the text, wrapped by the text area).
TEST_F(LicenceTest, TheLicenceTextReflowsToTheWindow) {
    LicenceDialog &w = LicenceDialog::instance();
    EXPECT_EQ(w.licenceText->lineWrapMode(), QTextEdit::WidgetWidth);
    const QStringList lines = w.licenceText->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 5);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const QString next = lines[i + 1].trimmed();
        if (line.isEmpty() || next.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char(':')) ||
                    line == line.toUpper())
            << "broken mid-sentence: " << line.toStdString();
    }
    EXPECT_TRUE(
        w.licenceText->toPlainText().contains(QStringLiteral("to draw, print and export stage plots")));
    w.close();
}

TEST_F(LicenceTest, TheDocumentationWindowOpensAt768By648) {
    DocWindow &doc = DocWindow::instance();
    EXPECT_EQ(doc.size(), QSize(768, 648));
    EXPECT_EQ(doc.minimumSize(), QSize(64, 64));
    doc.close();
}

// A store that is not ours, or is damaged, gives the defaults, one message, and is left as it was.
TEST_F(LicenceTest, DamagedStoreIsReportedOnceAndLeftAlone) {
    const QByteArray cases[] = {
        QByteArray("this is not a database at all"),
        QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0'),
    };
    for (const QByteArray &bytes : cases) {
        PrefsStore::resetForTesting();
        QDir().mkpath(QFileInfo(PrefsStore::path()).absolutePath());
        QFile f(PrefsStore::path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        ScriptedDialogs dialogs;
        app->agreed = false;
        do_prefs(*app);
        EXPECT_FALSE(app->agreed);
        PrefsMessages::reportProblemOnce();
        PrefsMessages::reportProblemOnce();
        EXPECT_EQ(dialogs.shown.size(), 1);
        AppEvents::close(*app); // would write the Open Recent list
        QFile again(PrefsStore::path());
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), bytes);
    }
}
