// The keys of the program's dialogs, as a keyboard user works them: Return presses the button
// that has the keys (Tab on to Cancel, Return cancels), the default button when no button has
// them, and Escape cancels.
#include "FloorFlowFixture.h"

#include "dialogs/RotateDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "plot/Plot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

class DialogKeysFlow : public FloorFlowFixture {
  protected:
    // Tab from the control that has the keys until `target` has them.
    static void tabTo(QWidget *target) {
        for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), target)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
    }
    static void typeText(const QString &text) {
        for (const QChar c : text)
            press(Qt::Key_unknown, QString(c));
    }

    // The placed item selected, as after a click on it with the stage in front.
    void selectTheItem() {
        ASSERT_EQ(Plot::current().items.size(), 1u);
        stage().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
        stage().stageCanvas->setFocus(Qt::MouseFocusReason);
        settle();
        ASSERT_TRUE(choose("EditSelectAll"));
    }

    // Stage > Create up to its size sheet, "32" by "20" typed into it.
    StageSizeSheet *sizeSheetFilledIn() {
        EXPECT_TRUE(choose("StageCreate"));
        StageAlignSheet *align = shown<StageAlignSheet>();
        EXPECT_NE(align, nullptr);
        if (!align)
            return nullptr;
        align->acceptButton->click();
        settle();
        StageSizeSheet *size = shown<StageSizeSheet>();
        EXPECT_NE(size, nullptr);
        if (!size)
            return nullptr;
        size->activateWindow();
        size->widthField->setFocus(Qt::TabFocusReason);
        settle();
        typeText(QStringLiteral("32"));
        press(Qt::Key_Tab);
        typeText(QStringLiteral("20"));
        return size;
    }

    // Edit > Rotate on the selected item, the keys on its slider.
    RotateDialog *rotateOpened() {
        EXPECT_TRUE(choose("EditRotate"));
        RotateDialog *dialog = RotateDialog::existing();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        dialog->activateWindow();
        dialog->angleSlider->setFocus(Qt::TabFocusReason);
        settle();
        return dialog;
    }
};

TEST_F(DialogKeysFlow, ReturnOnCancelOfTheStageSizeCreatesNoFloor) {
    StageSizeSheet *size = sizeSheetFilledIn();
    ASSERT_NE(size, nullptr);
    ASSERT_EQ(size->depthField->text(), QStringLiteral("20"));
    tabTo(size->rejectButton);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(shown<StageSizeSheet>(), nullptr);
    EXPECT_EQ(shown<StageSaveSheet>(), nullptr);
    EXPECT_TRUE(stage().plot.floor.isNull());
}

// With the keys in a field, Return is the default button's: the floor is made, and the save
// sheet that follows asks for its name.
TEST_F(DialogKeysFlow, ReturnInAFieldPressesTheDefaultButton) {
    StageSizeSheet *size = sizeSheetFilledIn();
    ASSERT_NE(size, nullptr);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(shown<StageSizeSheet>(), nullptr);
    ASSERT_NE(shown<StageSaveSheet>(), nullptr);
    answerSaveSheet({});
    EXPECT_FALSE(stage().plot.floor.isNull());
}

TEST_F(DialogKeysFlow, ReturnOnDontSaveLaysTheFloorUnnamed) {
    StageSizeSheet *size = sizeSheetFilledIn();
    ASSERT_NE(size, nullptr);
    press(Qt::Key_Return, QStringLiteral("\r"));
    StageSaveSheet *save = shown<StageSaveSheet>();
    ASSERT_NE(save, nullptr);
    save->activateWindow();
    save->nameField->setFocus(Qt::TabFocusReason);
    settle();
    tabTo(save->rejectButton);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(shown<StageSaveSheet>(), nullptr);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(stage().plot.floor.isNull());
}

TEST_F(DialogKeysFlow, ReturnOnCancelOfRotateLeavesTheItemUnturned) {
    placeUpright(QPoint(300, 200));
    selectTheItem();
    const qint64 before = Plot::current().items.front()->p.image().cacheKey();
    RotateDialog *dialog = rotateOpened();
    ASSERT_NE(dialog, nullptr);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    ASSERT_EQ(dialog->angleSlider->value(), 2);
    tabTo(dialog->rejectButton);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(RotateDialog::existing(), nullptr);
    EXPECT_EQ(Plot::current().items.front()->p.image().cacheKey(), before);
    EXPECT_EQ(Plot::current().items.front()->r_angle, 0);
}

// Return on OK turns the item; Escape in the size sheet cancels it.
TEST_F(DialogKeysFlow, ReturnOnOkTurnsAndEscapeCancelsTheSizeSheet) {
    placeUpright(QPoint(300, 200));
    selectTheItem();
    RotateDialog *dialog = rotateOpened();
    ASSERT_NE(dialog, nullptr);
    press(Qt::Key_Right);
    tabTo(dialog->acceptButton);
    press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(RotateDialog::existing(), nullptr);
    EXPECT_NE(Plot::current().items.front()->r_angle, 0);

    StageSizeSheet *size = sizeSheetFilledIn();
    ASSERT_NE(size, nullptr);
    press(Qt::Key_Escape);
    EXPECT_EQ(shown<StageSizeSheet>(), nullptr);
    EXPECT_EQ(shown<StageSaveSheet>(), nullptr);
}
