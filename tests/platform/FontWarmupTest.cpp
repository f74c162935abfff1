// The font warm-up of the program's start: it never keeps the program from going on or ending,
// whether the application came or not, and the main thread's wait for fontconfig returns.
#include "platform/FontWarmup.h"

#include <QFontDatabase>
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
