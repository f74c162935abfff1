// The riser dialog from the keys: Tab enters each radio group at its choice, the arrows choose
// as they move (each option read as chosen), every option is named, and Show Dimensions toggles
// with Space, says its state and keeps the keys.
#include "accessibility/ScreenReaderFixture.h"

#include "dialogs/RiserDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

TEST_F(ScreenReader, TheRiserDialogIsWalkedByItsChoices) {
    ASSERT_TRUE(choose("DizaroriduRevor"));
    RiserDialog *d = RiserDialog::existing();
    ASSERT_NE(d, nullptr);
    inFront(d);
    const struct {
        QRadioButton *button;
        const char *name;
    } options[] = {{d->button90, "90 degrees"},
                   {d->button60, "60 degrees"},
                   {d->button30, "30 degrees"},
                   {d->buttoncenter, "0 degrees"},
                   {d->button_30, "-30 degrees"},
                   {d->button_60, "-60 degrees"},
                   {d->button_90, "-90 degrees"},
                   {d->button6, "6"},
                   {d->button8, "8"}};
    for (const auto &o : options)
        EXPECT_EQ(reader(o.button)->text(QAccessible::Name), QLatin1String(o.name));
    ASSERT_TRUE(d->buttoncenter->isChecked());

    // Into the angles from the height: at the chosen straight riser, read as chosen.
    d->heightField->setFocus(Qt::TabFocusReason);
    settle();
    heard().clear();
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d->buttoncenter);
    EXPECT_TRUE(reader(d->buttoncenter)->state().checked);
    if (listening()) {
        EXPECT_EQ(lastFocus(), QStringLiteral("0 degrees"));
    }
    // The arrows choose the option they reach.
    const struct {
        int key;
        QRadioButton *to;
    } arrows[] = {{Qt::Key_Right, d->button_30},
                  {Qt::Key_Right, d->button_60},
                  {Qt::Key_Left, d->button_30},
                  {Qt::Key_Left, d->buttoncenter},
                  {Qt::Key_Left, d->button30}};
    for (const auto &a : arrows) {
        SCOPED_TRACE(reader(a.to)->text(QAccessible::Name).toStdString());
        press(a.key);
        ASSERT_EQ(QApplication::focusWidget(), a.to);
        EXPECT_TRUE(a.to->isChecked());
        EXPECT_TRUE(reader(a.to)->state().checked);
    }
    // Tab leaves the group for the next control; Shift+Tab comes back at the choice.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->CheckBoxchoir);
    press(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d->button30);

    // The choral sizes: entered at the chosen size.
    d->CheckBoxchoir->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(d->button6->isEnabled());
    d->button8->click();
    d->CheckBoxchoir->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->button8);

    // Show Dimensions: Space ticks and unticks it, with the keys staying on it, and the change
    // is told.
    d->checkdim->setFocus(Qt::TabFocusReason);
    settle();
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        heard().clear();
        press(Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(d->checkdim->isChecked(), ticked);
        EXPECT_EQ(d->placemenu->isEnabled(), ticked);
        EXPECT_EQ(QApplication::focusWidget(), d->checkdim);
        EXPECT_EQ(reader(d->checkdim)->state().checked, ticked);
        if (listening()) {
            int told = 0;
            for (const Heard &h : heardOf(QAccessible::StateChanged))
                told += h.object == d->checkdim;
            EXPECT_EQ(told, 1);
            EXPECT_TRUE(heardOf(QAccessible::Focus).empty()) << lastFocus().toStdString();
        }
    }
    d->rejectButton->click();
    settle();
}

// A riser that carries its dimension label is read at its deck's size, as the label gives it,
// not with the label's band (an 8 by 4 ft riser is 4 ft deep); turned by 90 degrees, 4 ft wide
// and 8 ft deep.
TEST_F(ScreenReader, ARisersSizeIsReadWithoutItsLabel) {
    const struct {
        const char *angle;
        const char *size;
    } cases[] = {{"straight", "8 ft wide, 4 ft deep"}, {"turned", "4 ft wide, 8 ft deep"}};
    int placed = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.angle);
        ASSERT_TRUE(choose("DizaroriduRevor"));
        RiserDialog *d = RiserDialog::existing();
        ASSERT_NE(d, nullptr);
        d->widthField->setText(QStringLiteral("8"));
        d->depthField->setText(QStringLiteral("4"));
        d->heightField->setText(QStringLiteral("16"));
        (QLatin1String(c.angle) == QLatin1String("straight") ? d->buttoncenter : d->button90)->click();
        d->checkdim->setChecked(true);
        d->acceptButton->click();
        settle();
        clickStage(QPoint(300, 200));
        ASSERT_EQ(Plot::current().items.size(), std::size_t(++placed));
        const InstrumentPtr riser = Plot::current().items.front(); // a riser goes under everything
        ASSERT_TRUE(riser->riser);
        EXPECT_TRUE(riser->label.startsWith(QLatin1String("riser8ft. X 4ft. X 16in.")))
            << riser->label.toStdString();
        QAccessibleInterface *item = itemChildren().front();
        EXPECT_EQ(item->text(QAccessible::Description),
                  QStringLiteral("not selected, ") + QLatin1String(c.size));
    }
}
