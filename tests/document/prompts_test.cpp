// The texts of the save-changes and revert prompts, and the keys that answer them.
#include "dialogs/DocumentPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Prompts, SaveChangesNamesTheDocument) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"Plan.bnx", "", "\"Plan\" before closing?"},
        {" Plan.bnx", "", "\"Plan\" before closing?"},
        {"Plan.BNX", "", "\"Plan\" before closing?"},
        {"Plan.kvq", "", "\"Plan.kvq\" before closing?"},
        {"a.bnx.old", "", "\"a.bnx\" before closing?"},
        {".bnx", "", "\"\" before closing?"},
        {"\tPlan.kvq", "", "\"\tPlan.kvq\" before closing?"},
        {"", "  Gig", "\"Gig\" before closing?"},
        {"", "", "\"Untitled\" before closing?"}};
    for (const auto &[file, plot, expected] : cases)
        EXPECT_EQ(SaveChangesPrompt::question(QString::fromUtf8(file), QString::fromUtf8(plot)),
                  QString::fromUtf8(expected))
            << file;
}

TEST(Prompts, RevertNamesTheFileThePlotOrUntitled) {
    EXPECT_EQ(RevertPrompt::naming(QStringLiteral("Plan.bnx"), QStringLiteral("Gig")),
              QStringLiteral("Plan.bnx?"));
    EXPECT_EQ(RevertPrompt::naming(QString(), QStringLiteral(" Gig")), QStringLiteral(" Gig?"));
    EXPECT_EQ(RevertPrompt::naming(QString(), QString()), QStringLiteral("Untitled?"));
}

// The save-changes prompt answers the keyboard alone: Alt and each button's letter, Return for
// Save and Escape for Cancel, in the message box the user meets.
TEST(Prompts, EveryButtonOfTheSaveChangesPromptAnswersItsKey) {
    using Answer = SaveChangesPrompt::Answer;
    struct Case {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Answer answer;
    };
    const Case cases[] = {
        {"Alt+S", Qt::Key_S, Qt::AltModifier, Answer::Save},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, Answer::Cancel},
        {"Alt+D", Qt::Key_D, Qt::AltModifier, Answer::DontSave},
        {"Return", Qt::Key_Return, Qt::NoModifier, Answer::Save},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, Answer::Cancel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList captions;
        bool pressed = false;
        // Once the box is up: its captions read, then the key pressed where the keys go.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || pressed)
                return;
            // The letters answer in the window that has the keys.
            if (!box->isActiveWindow()) {
                box->activateWindow();
                return;
            }
            pressed = true;
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(keys, Qt::Key(c.key), c.modifiers);
        });
        poll.start(10);
        // A fallback so that a key that answers nothing cannot hang the test.
        QTimer::singleShot(3000, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        const Answer got = SaveChangesPrompt::ask(nullptr, QStringLiteral("Plan.bnx"), QString());
        poll.stop();
        EXPECT_TRUE(pressed);
        EXPECT_EQ(int(got), int(c.answer));
        // Three buttons, each with a letter of its own.
        QSet<QString> letters;
        for (const QString &caption : captions) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
            EXPECT_FALSE(mnemonic.isEmpty()) << caption.toStdString();
            letters << mnemonic.toString();
        }
        EXPECT_EQ(captions.size(), 3);
        EXPECT_EQ(letters.size(), 3);
    }
}
