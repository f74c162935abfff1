// The stored alignment codes of a text as Qt lays them out, in both writing directions (Qt
// mirrors left and right for right-to-left text).
#include "platform/TextAlignment.h"

#include <QStyle>
#include <gtest/gtest.h>

TEST(TextAlignment, CodesLandOnTheSideTheyName) {
    struct Case {
        int code;
        Qt::Alignment leftToRight;
        Qt::Alignment rightToLeft;
    } cases[] = {
        {0, Qt::AlignLeft, Qt::AlignRight}, // the default follows the text's leading edge
        {1, Qt::AlignLeft, Qt::AlignRight},
        {2, Qt::AlignHCenter, Qt::AlignHCenter},
        {3, Qt::AlignRight, Qt::AlignLeft},
        {4, Qt::AlignLeft, Qt::AlignRight}, // unknown codes read as the default
        {-1, Qt::AlignLeft, Qt::AlignRight},
    };
    const Qt::Alignment side = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
    for (const Case &c : cases) {
        const Qt::Alignment a = TextAlignment::toQt(c.code);
        EXPECT_EQ(QStyle::visualAlignment(Qt::LeftToRight, a) & side, c.leftToRight) << c.code;
        EXPECT_EQ(QStyle::visualAlignment(Qt::RightToLeft, a) & side, c.rightToLeft) << c.code;
    }
}
