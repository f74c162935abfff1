#include "platform/FontListReader.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

// The reader made before the application object ends cleanly whether or not the list was asked
// for (a start that stops before its application exists must not hang on the thread), and a
// reading leaves Qt's list of families as a plain call finds it.
TEST(FontListReader, EndsWithOrWithoutAReading) {
    { FontListReader unused; }
    QStringList read;
    {
        FontListReader reader;
        { const FontListReader::Reading reading = reader.readFamilies(); }
        read = QFontDatabase::families();
    }
    EXPECT_FALSE(read.isEmpty());
    EXPECT_EQ(read, QFontDatabase::families());
}
