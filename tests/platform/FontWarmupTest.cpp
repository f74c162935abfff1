// The font warm-up of the program's start: it never keeps the program from going on or ending,
// whether the application came or not, and the main thread's wait for fontconfig returns.
#include "platform/FontWarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

TEST(FontWarmup, EndsWithOrWithoutTheApplication) {
    {
        FontWarmup never; // the application never came: the thread stops after fontconfig
        FontWarmup::awaitConfiguration();
    }
    FontWarmup fonts;
    fonts.applicationReady();
    FontWarmup::awaitConfiguration();
    fonts.finish();
    fonts.finish(); // again: nothing
    FontWarmup::awaitConfiguration(); // none under way: at once
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

// A font handed over for warming: the thread looks it up and still ends with the program,
// whether the font came before or after the list of fonts was done, or never came; handed over
// with no warm-up under way, nothing happens. The font measures the same afterwards.
TEST(FontWarmup, WarmsTheFirstFontAndStillEnds) {
    QFont font(QStringLiteral("Sans Serif"), 9);
    font.setStyleHint(QFont::SansSerif);
    const int before = QFontMetrics(font).horizontalAdvance(QStringLiteral("File Edit View"));
    for (const bool early : {true, false}) {
        FontWarmup fonts;
        if (early)
            FontWarmup::warmFont(font);
        fonts.applicationReady();
        FontWarmup::awaitConfiguration();
        if (!early)
            FontWarmup::warmFont(font);
        fonts.finish();
    }
    {
        FontWarmup never; // given the application but no font: ends at its finish
        never.applicationReady();
    }
    FontWarmup::warmFont(font); // none under way
    EXPECT_EQ(QFontMetrics(font).horizontalAdvance(QStringLiteral("File Edit View")), before);
}

// The warm-up started as the program loads is handed over once, to the start that finishes it;
// with one already under way, starting early again starts nothing.
TEST(FontWarmup, StartedEarlyIsTakenOverOnce) {
    FontWarmup::startEarly();
    std::unique_ptr<FontWarmup> started = FontWarmup::takeStarted();
    ASSERT_TRUE(started);
    EXPECT_FALSE(FontWarmup::takeStarted());
    FontWarmup::startEarly(); // one is under way: nothing new
    EXPECT_FALSE(FontWarmup::takeStarted());
    started->applicationReady();
    FontWarmup::awaitConfiguration();
    started->finish();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}
