#include "platform/FileStamp.h"

#include <gtest/gtest.h>

// What is kept on the disk (a stopped save's note, the mark of a whole write) is compared by a
// later run of the program: its hash is the same in every run, as a fixed value shows.
TEST(FileStamp, TheLastingHashIsTheSameInEveryRun) {
    EXPECT_EQ(FileStamp::lastingHashOf("abc").toHex(),
              QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
}
