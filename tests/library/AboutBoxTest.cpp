/*
 * Opens the about box through its menu command and follows it until it closes. A second run of the
 * command must return the same box, a click on the mail label must hand a mailto link to the URL
 * opener and leave the box open, and a click elsewhere in the box must close it.
 */
#include "LibraryFixture.h"

#include "catalogue/Catalogue.h"
#include "dialogs/AboutBox.h"
#include "menus/CommandDispatch.h"

#include <QLabel>
#include <QSoundEffect>
#include <QTest>
#include <QUrl>

using AboutBoxTest = LibraryFixture;

TEST_F(AboutBoxTest, OpensOnceWithBannerTextSoundAndMailLink) {
    ASSERT_TRUE(CommandDispatch::run("AppleAbout"));
    AboutBox *box = AboutBox::existing();
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(box->size(), QSize(267, 138));
    EXPECT_EQ(box->versionLabel->text(), "v.2.9.8.2\nPlease e-mail bug reports and suggestions to");
    EXPECT_EQ(box->mailLabel->text(), QString::fromLatin1(AboutBox::kReportsAddress));
    EXPECT_TRUE(box->versionLabel->font().bold());
    const Picture banner = Catalogue::picture("BandlayouterBanner.png");
    ASSERT_FALSE(banner.isNull());
    EXPECT_EQ(box->bannerCanvas->size(), QSize(140, banner.height()));
    ASSERT_TRUE(box->sound());
    EXPECT_TRUE(box->sound()->source().toLocalFile().endsWith("tuning_up.wav"));

    ASSERT_TRUE(CommandDispatch::run("AppleAbout"));
    EXPECT_EQ(AboutBox::existing(), box); // brought forward, not made again

    QUrl opened;
    // Catches the link in a local variable, so the test starts no mail program.
    AboutBox::setUrlOpener([&](const QUrl &u) { opened = u; });
    QTest::mousePress(box->mailLabel, Qt::LeftButton);
    QTest::mouseRelease(box->mailLabel, Qt::LeftButton);
    EXPECT_EQ(opened, QUrl(QStringLiteral("mailto:") + AboutBox::kReportsAddress));
    EXPECT_TRUE(box->isVisible());

    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(250, 130));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(250, 130));
    // The closed box is deleted by a posted event, so that event has to be delivered before
    // existing() can return null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AboutBox::existing(), nullptr);
}
