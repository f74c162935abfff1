// The Preferences window: loading the settings, Save applying them and writing four streams,
// and a damaged store that is only replaced when the user saves a setting.
#include "LibraryFixture.h"
#include "app/Document.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"
#include "library/UserLibrary.h"

#include "dialogs/PrefsWindow.h"
#include "library/PrefsMessages.h"
#include "library/PrefsWrites.h"
#include "menus/CommandDispatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using PrefsWindowTest = LibraryFixture;

TEST_F(PrefsWindowTest, ActivationLoadsTheSettings) {
    stage();
    struct Case {
        QColor color;
        int limit;
        bool listOff, eight, sub;
        const char *colourButton, *recentButton, *layoutButton;
    } cases[] = {
        {QColor(0, 0, 255), 25, false, false, false, "buttonblue", "recent25Button", "button60"},
        {QColor(255, 0, 0), 50, true, true, false, "buttonRed", "recent50Button", "ButtonList"},
        {QColor(0, 255, 0), 30, false, true, true, "buttonblack", "recent10Button", "button48"},
        {QColor(0, 0, 254), 0, false, false, true, "buttonblack", "recent10Button", "buttonsub"},
    };
    for (const Case &c : cases) {
        PrefsStore::prefs().selectColor = c.color;
        app->recentlimit = c.limit;
        Plot::current().listOff = c.listOff;
        Plot::current().listEightLines = c.eight;
        Plot::current().listSubcolumns = c.sub;
        ASSERT_TRUE(CommandDispatch::run("MorePreferences"));
        PrefsWindow *p = PrefsWindow::existing();
        ASSERT_TRUE(p && p->isVisible());
        p->showCurrentValues();
        for (const char *name : {c.colourButton, c.recentButton, c.layoutButton})
            EXPECT_TRUE(p->findChild<QRadioButton *>(name)->isChecked()) << name;
        p->rejectButton->click();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PrefsWindowTest, SaveAppliesTheSettingsAndWritesFourStreams) {
    StageWindow &w = stage();
    ASSERT_TRUE(PrefsStore::write("inputs", QByteArray("\x01\x01\x01\x01\x01\x01", 6)));
    PrefsWindow &p = PrefsWindow::instance(Document::open(), PrefsStore::prefs());
    PlotState::markSaved();
    p.buttonMetric->click();
    EXPECT_EQ(p.showAsWidthUnit->text(), "m. X");
    EXPECT_FALSE(PrefsStore::prefs().metric); // only Save changes it
    p.buttonRed->click();
    EXPECT_EQ(p.selectionColourSwatch->border(), QColor(255, 0, 0));
    p.button48->setChecked(true);
    p.recent50Button->setChecked(true);
    p.CheckBox_sts->click();
    EXPECT_TRUE(PrefsStore::prefs().scaleToStage); // at once
    p.CheckBoxShow->click();
    EXPECT_FALSE(PlotState::changed()) << "nothing reaches the plot before Save";
    p.CheckBoxAs->click();
    p.showAsWidthField->setText("32");
    p.showAsDepthField->setText("24");
    p.acceptButton->click();

    EXPECT_TRUE(PrefsStore::prefs().metric);
    EXPECT_EQ(PrefsStore::prefs().selectColor, QColor(255, 0, 0));
    EXPECT_TRUE(Plot::current().listEightLines);
    EXPECT_EQ(Plot::current().bandHeight(), 125);
    EXPECT_EQ(app->recentlimit, 50);
    EXPECT_EQ(Plot::current().shownWidth, 32);
    EXPECT_EQ(w.plot.userSizeText, "Stage area: 32m. X 24m.");
    EXPECT_EQ(stream("metrics"), bools({true}));
    EXPECT_EQ(stream("sts"), bools({true}));
    EXPECT_EQ(stream("inputs"), bools({true, false, false}));
    EXPECT_EQ(stream("color"), QByteArray("\x00\x00\x00\xFF\x00\x00\x00\x00\x00\x00\x00\x00", 12));
    EXPECT_FALSE(PrefsStore::read("recents")); // the limit is not stored
    QApplication::processEvents();
    EXPECT_FALSE(PrefsWindow::existing() && PrefsWindow::existing()->isVisible());

    // The next start reads them back.
    StageSession::freshState();
    do_prefs(*app);
    EXPECT_TRUE(PrefsStore::prefs().metric && PrefsStore::prefs().scaleToStage &&
                PrefsStore::prefs().storedPlotPrefs.eightLines);
    EXPECT_EQ(PrefsStore::prefs().selectColor, QColor(255, 0, 0));
}

TEST_F(PrefsWindowTest, ADamagedStoreIsLeftAloneUntilTheUserSavesASetting) {
    QDir().mkpath(QFileInfo(PrefsStore::path()).absolutePath());
    const QByteArray damaged("SQLite format 3\0 but nothing more", 33);
    {
        QFile f(PrefsStore::path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    auto onDisk = [] {
        QFile f(PrefsStore::path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ScriptedDialogs dialogs;
    app->starting = true;
    do_prefs(*app);
    app->starting = false;
    PrefsMessages::reportProblemOnce();
    PrefsMessages::reportProblemOnce();
    EXPECT_EQ(dialogs.shown.size(), 1);

    // Changes the program makes by itself, and removals, never replace it.
    EXPECT_FALSE(PrefsWrites::writeSts(true));
    Library::deleteEntry("Amp", "import");
    Library::deleteEntry("A", "custom");
    AppEvents::close(*app);
    EXPECT_EQ(onDisk(), damaged);

    // The user's Save sets it aside and writes a sound store.
    stage();
    PrefsWindow &p = PrefsWindow::instance(Document::open(), PrefsStore::prefs());
    p.buttonblue->click();
    p.acceptButton->click();
    EXPECT_NE(onDisk(), damaged);
    EXPECT_EQ(stream("color"), PrefsWrites::colorBytes(QColor(0, 0, 255)));
    const QStringList aside = QDir(QFileInfo(PrefsStore::path()).absolutePath())
                                  .entryList({QStringLiteral("BandlayouterPrefs.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    // The one message said it then, truthfully: left as it was until a setting is changed,
    // then kept under the name it is now kept under. Nothing more is said.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(QStringLiteral("left as it was until you change a setting")))
        << dialogs.shown.first().toStdString();
    EXPECT_TRUE(dialogs.shown.first().contains(QFileInfo(PrefsStore::path()).absolutePath() + "/" + aside[0]))
        << dialogs.shown.first().toStdString();
    QFile::remove(QFileInfo(PrefsStore::path()).absolutePath() + "/" + aside[0]);
}

// A damaged store the user was not told of yet is set aside by their Save, which then says where
// the old file is kept.
TEST_F(PrefsWindowTest, ADamagedStoreSetAsideUntoldIsToldWhereItIsKept) {
    QDir().mkpath(QFileInfo(PrefsStore::path()).absolutePath());
    {
        QFile f(PrefsStore::path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SQLite format 3\0 but nothing more", 33));
    }
    ScriptedDialogs dialogs;
    stage();
    PrefsWindow &p = PrefsWindow::instance(Document::open(), PrefsStore::prefs());
    p.buttonblue->click();
    p.acceptButton->click();
    EXPECT_EQ(stream("color"), PrefsWrites::colorBytes(QColor(0, 0, 255)));
    const QStringList aside = QDir(QFileInfo(PrefsStore::path()).absolutePath())
                                  .entryList({QStringLiteral("BandlayouterPrefs.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(QStringLiteral("a new one has been started")))
        << dialogs.shown.first().toStdString();
    EXPECT_TRUE(dialogs.shown.first().contains(QFileInfo(PrefsStore::path()).absolutePath() + "/" + aside[0]))
        << dialogs.shown.first().toStdString();
    QFile::remove(QFileInfo(PrefsStore::path()).absolutePath() + "/" + aside[0]);
}

// A control changed through its own setter (the keyboard and accessibility clients change it
// that way) runs its handler as a click does; loading the settings runs none.
TEST_F(PrefsWindowTest, ControlsAnswerTheirStateNotOnlyAClick) {
    stage();
    Plot::current().sizeLabelShown = false;
    PrefsWindow &p = PrefsWindow::instance(Document::open(), PrefsStore::prefs());
    p.showCurrentValues();
    PlotState::markSaved();

    p.CheckBoxShow->setChecked(true);
    EXPECT_TRUE(p.CheckBoxAs->isEnabled()); // "Show as" is offered
    EXPECT_FALSE(PlotState::changed()) << "nothing reaches the plot before Save";
    p.CheckBoxAs->setChecked(true);
    EXPECT_TRUE(p.showAsWidthField->isEnabled());
    EXPECT_TRUE(p.showAsDepthField->isEnabled());
    p.CheckBoxShow->setChecked(false);
    EXPECT_FALSE(p.CheckBoxAs->isChecked());
    EXPECT_FALSE(p.CheckBoxAs->isEnabled());
    EXPECT_FALSE(p.showAsWidthField->isEnabled()); // unticking "Show as" put the fields away

    struct Case {
        QRadioButton *button;
        const char *label;
        QColor border;
    };
    for (const Case &c :
         {Case{p.buttonMetric, "m. X", QColor()}, Case{p.buttonUS, "' X", QColor()},
          Case{p.buttonRed, nullptr, QColor(255, 0, 0)}, Case{p.buttonblue, nullptr, QColor(0, 0, 255)},
          Case{p.buttonblack, nullptr, QColor(0, 0, 0)}}) {
        SCOPED_TRACE(c.button->text().toStdString());
        c.button->setChecked(true);
        if (c.label)
            EXPECT_EQ(p.showAsWidthUnit->text(), QLatin1String(c.label));
        else
            EXPECT_EQ(p.selectionColourSwatch->border(), c.border);
    }

    // Opening the window on a plot that shows its size loads the box: no change of the plot.
    p.rejectButton->click(); // Cancel
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Plot::current().sizeLabelShown = true;
    PlotState::markSaved();
    ASSERT_TRUE(CommandDispatch::run("MorePreferences"));
    PrefsWindow *fresh = PrefsWindow::existing();
    ASSERT_TRUE(fresh && fresh->isVisible());
    EXPECT_TRUE(fresh->CheckBoxShow->isChecked());
    EXPECT_TRUE(fresh->CheckBoxAs->isEnabled());
    EXPECT_FALSE(PlotState::changed());
    Plot::current().sizeLabelShown = false;
}
