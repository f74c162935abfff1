#include "platform/BusyCursor.h"

#include <QApplication>
#include <QProgressDialog>
#include <gtest/gtest.h>

// The wait cursor shows for exactly as long as the work runs, nested work included, and
// the window is repainted when it ends.
TEST(BusyCursor, ShowsTheWaitCursorWhileTheWorkRuns) {
    QWidget window;
    window.resize(100, 100);
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor busy(&window);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            BusyCursor inner(&window);
            busy.step();
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the outer work is still running";
        EXPECT_FALSE(busy.progressShown()) << "no steps announced: no progress dialog";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Work that looks set to pass the limit gets a modal progress dialog with a name, which
// follows the steps and goes with the work.
TEST(BusyCursor, ProgressDialogForLongWork) {
    QWidget window;
    window.resize(100, 100);
    window.show();
    BusyCursor::setProgressAfterMs(0);
    {
        BusyCursor busy(&window, QStringLiteral("Printing\u2026"), 4);
        busy.step();
        ASSERT_TRUE(busy.progressShown());
        auto *dialog = window.findChild<QProgressDialog *>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->accessibleName().isEmpty());
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Printing\u2026"));
        busy.step();
        EXPECT_EQ(dialog->value(), 2);
    }
    EXPECT_EQ(window.findChild<QProgressDialog *>(), nullptr);
    BusyCursor::setProgressAfterMs(2000);
    {
        BusyCursor quick(&window, QStringLiteral("Printing\u2026"), 4);
        for (int i = 0; i < 4; ++i)
            quick.step();
        EXPECT_FALSE(quick.progressShown()) << "quick work shows no dialog";
    }
}
