/*
 * Sends synthetic key presses to real windows and counts how often the bound commands run.
 * Handlers are bound by command name, and enableMenuItems is called before the keys are pressed.
 * Dispatch state is reached through static calls, so the fixture resets it around each test.
 */
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
class ShortcutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CommandDispatch::unbindWindow();
        CommandDispatch::setWindowEnabler({});
        MenuBar::instance().attachTo(&stage);
        stage.resize(400, 300);
        stage.show();
        stage.activateWindow();
        // A failed assertion here skips the test body, so no keys go to an inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage));
    }
    void TearDown() override {
        // Handlers capture a test's locals by reference, so they must not stay bound after it.
        CommandDispatch::unbindWindow();
        CommandDispatch::setWindowEnabler({});
    }
    QMainWindow stage;
};
} // namespace

TEST_F(ShortcutTest, ShortcutsReachCommandsAlsoFromAPalette) {
    int selects = 0, texts = 0;
    CommandDispatch::bindWindow("EditSelectAll", [&] { return ++selects, true; });
    CommandDispatch::bindWindow("EditAddText", [&] { return ++texts, true; });
    // Only EditSelectAll is enabled here, yet Ctrl+T must count too.
    CommandDispatch::setWindowEnabler([] { MenuBar::instance().byName("EditSelectAll")->Enable(); });
    CommandDispatch::enableMenuItems();

    QTest::keyClick(&stage, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&stage, Qt::Key_T, Qt::ControlModifier); // "Cmd+t"
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(texts, 1);

    QWidget palette(&stage, Qt::Tool);
    auto *field = new QLineEdit(&palette);
    // Constructing the layout installs it on the palette, so layout() is not null below.
    new QVBoxLayout(&palette);
    palette.layout()->addWidget(field);
    palette.show();
    palette.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&palette));
    QTest::keyClick(&palette, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(texts, 2);

    // A focused text field keeps its own select-all.
    field->setText("abc");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Still 1 from the press on the stage, because the field took this one.
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(field->selectedText(), "abc");
}

TEST_F(ShortcutTest, DisabledItemsTakeTheirShortcutWithThem) {
    int deletes = 0;
    CommandDispatch::bindWindow("EditDelete", [&] { return ++deletes, true; });
    CommandDispatch::enableMenuItems(); // built with auto-enable off, nothing switches it on
    QTest::keyClick(&stage, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(deletes, 0);
    CommandDispatch::setWindowEnabler([] { MenuBar::instance().byName("EditDelete")->Enable(); });
    CommandDispatch::enableMenuItems();
    // The same key now takes deletes from 0 to 1.
    QTest::keyClick(&stage, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(deletes, 1);
}
