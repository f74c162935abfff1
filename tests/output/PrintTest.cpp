#include "OutputFixture.h"

#include <QPrinter>

// One page through the printer at its own resolution: landscape for a wide stage, portrait
// for a tall one, the render scale being the printer's dots per point.
TEST_F(OutputTest, PrintsOnePageAtThePrintersResolution) {
    struct Case {
        int w, h, dpi;
        bool landscape;
    };
    for (const Case &c : {Case{720, 576, 144, true}, Case{720, 900, 72, false}, Case{900, 576, 216, true}}) {
        QFile::remove(printed());
        w->setStageSize(c.w, c.h);
        printDpi = c.dpi;
        EXPECT_FALSE(CommandDispatch::run(QStringLiteral("FilePrint")));
        EXPECT_DOUBLE_EQ(TA::xps(*w), c.dpi / 72.0);
        EXPECT_DOUBLE_EQ(TA::yps(*w), c.dpi / 72.0);
        EXPECT_TRUE(TA::bft(*w).isNull());
        const QByteArray pdf = readAll(printed());
        ASSERT_TRUE(pdf.startsWith("%PDF")) << c.w << "x" << c.h;
        EXPECT_EQ(pdfPages(pdf), 1);
        const QRectF box = mediaBox(pdf);
        EXPECT_EQ(box.width() > box.height(), c.landscape) << c.w << "x" << c.h;
    }
}

// A fine printer costs no more memory than a 300 dpi one: the plot goes to the page as one
// raster of at most 300 dots an inch, scaled by the printer to its own dots.
TEST_F(OutputTest, HighResolutionPrintComposesACappedRaster) {
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    for (int dpi : {1200, 2400}) {
        QFile::remove(printed());
        printDpi = dpi;
        ScriptedDialogs dialogs;
        w->FilePrint_Action();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dpi;
        EXPECT_DOUBLE_EQ(TA::xps(*w), dpi / 72.0) << "the page is still at the printer's own resolution";
        const QByteArray pdf = readAll(printed());
        ASSERT_TRUE(pdf.startsWith("%PDF")) << dpi;
        static const QRegularExpression widthOf(QStringLiteral("/Subtype\\s*/Image[^>]*/Width\\s+(\\d+)"));
        const auto m = widthOf.match(QString::fromLatin1(pdf));
        ASSERT_TRUE(m.hasMatch()) << dpi;
        EXPECT_EQ(m.captured(1).toInt(), 3000) << dpi;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A printer that cannot be opened is a failed print, said so; nothing is left behind.
TEST_F(OutputTest, FailedPrintIsReported) {
    PrinterSeam::Hooks h;
    h.newSetup = [this] { return PdfPrinter::make(path(QStringLiteral("missing/folder/printed.pdf")), 300); };
    PrinterSeam::install(h);
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    ScriptedDialogs dialogs;
    w->FilePrint_Action();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(QStringLiteral("The plot could not be printed"))) << dialogs.shown[0].toStdString();
    EXPECT_TRUE(TA::bft(*w).isNull());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OutputTest, CancelledPrintPrintsNothing) {
    answerPrint = false;
    place(Qt::black, 10, 10, 20, 20);
    w->FilePrint_Action();
    EXPECT_FALSE(QFile::exists(printed()));
    EXPECT_TRUE(TA::bft(*w).isNull());
}

// Each print asks the printer afresh: a new setup with the resolution it reports now.
TEST_F(OutputTest, EveryPrintReadsTheResolutionAgain) {
    printDpi = 72;
    w->FilePrint_Action();
    EXPECT_DOUBLE_EQ(TA::xps(*w), 1.0);
    printDpi = 300;
    w->FilePrint_Action();
    ASSERT_NE(TA::thePS(*w), nullptr);
    EXPECT_EQ(TA::thePS(*w)->resolution(), 300);
    EXPECT_DOUBLE_EQ(TA::xps(*w), 300.0 / 72.0);
}

TEST_F(OutputTest, PageSetupKeepsTheConfirmedSetup) {
    EXPECT_TRUE(w->printsettings.isEmpty());
    answerPageSetup = false;
    EXPECT_FALSE(w->FilePageSetup_Action());
    EXPECT_TRUE(w->printsettings.isEmpty());
    answerPageSetup = true;
    w->FilePageSetup_Action();
    const QString confirmed = w->printsettings;
    EXPECT_FALSE(confirmed.isEmpty());
    answerPageSetup = false;
    w->FilePageSetup_Action();
    EXPECT_EQ(w->printsettings, confirmed);
}

TEST(PrinterSeamTest, SetupStringRoundTrip) {
    QPrinter a;
    a.setPageSize(QPageSize(QPageSize::A5));
    a.setPageOrientation(QPageLayout::Landscape);
    a.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    QPrinter b;
    ASSERT_TRUE(PrinterSeam::applySetupString(b, PrinterSeam::setupString(a)));
    EXPECT_EQ(PrinterSeam::setupString(b), PrinterSeam::setupString(a));
    EXPECT_EQ(b.pageLayout().orientation(), QPageLayout::Landscape);
    for (const char *bad : {"", "garbage", "0x0;portrait;0,0,0,0", "100x100;portrait;1,2,3"})
        EXPECT_FALSE(PrinterSeam::applySetupString(b, QString::fromLatin1(bad))) << bad;
}
