#include "OutputFixture.h"

#include <QPrinter>
#include <cmath>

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
        const QByteArray pdf = readAll(printed());
        ASSERT_TRUE(pdf.startsWith("%PDF")) << c.w << "x" << c.h;
        EXPECT_EQ(pdfPages(pdf), 1);
        const QRectF box = mediaBox(pdf);
        EXPECT_EQ(box.width() > box.height(), c.landscape) << c.w << "x" << c.h;
    }
}

// A fine printer costs no more memory than a 300 dpi one: the plot goes to the page as one
// raster of at most 300 dots an inch on paper, scaled by the printer to its own dots.
TEST_F(OutputTest, HighResolutionPrintComposesACappedRaster) {
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    for (int dpi : {1200, 2400}) {
        QFile::remove(printed());
        printDpi = dpi;
        ScriptedDialogs dialogs;
        CommandDispatch::run(QStringLiteral("FilePrint"));
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dpi;
        EXPECT_DOUBLE_EQ(TA::xps(*w), dpi / 72.0) << "the page is still at the printer's own resolution";
        const QByteArray pdf = readAll(printed());
        ASSERT_TRUE(pdf.startsWith("%PDF")) << dpi;
        static const QRegularExpression widthOf(QStringLiteral("/Subtype\\s*/Image[^>]*/Width\\s+(\\d+)"));
        const auto m = widthOf.match(QString::fromLatin1(pdf));
        ASSERT_TRUE(m.hasMatch()) << dpi;
        const QRectF place = pdfPicturePlace(pdf);
        ASSERT_FALSE(place.isEmpty()) << dpi;
        EXPECT_NEAR(m.captured(1).toInt(), place.width() / 72.0 * 300.0, 2.0) << dpi;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The plot is printed as large as the printable area of the page set up allows: inside it,
// centred in it, in its own proportions, whatever the margins and the page's orientation.
TEST_F(OutputTest, PrintFitsThePrintableAreaCentred) {
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    struct Case {
        int w, h;
        double marginMm;
        bool landscape;
    };
    const Case cases[] = {
        {720, 576, 0, true},   {720, 576, 30, true}, {720, 900, 0, false},
        {720, 900, 30, false}, {900, 576, 30, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << ", margins " << c.marginMm << " mm");
        QFile::remove(printed());
        w->setStageSize(c.w, c.h);
        PrinterSeam::Hooks h;
        h.pageSetupDialog = [&](QPrinter &p, QWidget *) {
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageMargins(QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm),
                             QPageLayout::Millimeter);
            return true;
        };
        PrinterSeam::install(h);
        ScriptedDialogs dialogs;
        CommandDispatch::run(QStringLiteral("FilePageSetup"));
        CommandDispatch::run(QStringLiteral("FilePrint"));
        EXPECT_TRUE(dialogs.shown.isEmpty());

        const QByteArray pdf = readAll(printed());
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        const QRectF page = mediaBox(pdf);
        EXPECT_EQ(page.width() > page.height(), c.landscape);
        const double margin = c.marginMm * 72.0 / 25.4;
        const QRectF printable =
            QRectF(QPointF(0, 0), page.size()).adjusted(margin, margin, -margin, -margin);
        const QRectF plot = pdfPicturePlace(pdf);
        ASSERT_FALSE(plot.isEmpty());
        EXPECT_TRUE(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(plot))
            << plot.x() << "," << plot.y() << " " << plot.width() << "x" << plot.height();
        EXPECT_NEAR(plot.center().x(), printable.center().x(), 1.0);
        EXPECT_NEAR(plot.center().y(), printable.center().y(), 1.0);
        EXPECT_NEAR(plot.width() / plot.height(), double(c.w) / c.h, 0.005);
        // as large as fits: it spans the printable area one way
        EXPECT_TRUE(std::abs(plot.width() - printable.width()) < 1.0 ||
                    std::abs(plot.height() - printable.height()) < 1.0);
    }
}

// A printer that cannot be opened is a failed print, said so; nothing is left behind.
TEST_F(OutputTest, FailedPrintIsReported) {
    PrinterSeam::Hooks h;
    h.newSetup = [this] { return PdfPrinter::make(path(QStringLiteral("missing/folder/printed.pdf")), 300); };
    PrinterSeam::install(h);
    place(QColor(200, 0, 0), 200, 150, 40, 40);
    ScriptedDialogs dialogs;
    CommandDispatch::run(QStringLiteral("FilePrint"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith(QStringLiteral("The plot could not be printed")))
        << dialogs.shown[0].toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(OutputTest, CancelledPrintPrintsNothing) {
    answerPrint = false;
    place(Qt::black, 10, 10, 20, 20);
    CommandDispatch::run(QStringLiteral("FilePrint"));
    EXPECT_FALSE(QFile::exists(printed()));
}

// Each print asks the printer afresh: a new setup with the resolution it reports now.
TEST_F(OutputTest, EveryPrintReadsTheResolutionAgain) {
    printDpi = 72;
    CommandDispatch::run(QStringLiteral("FilePrint"));
    EXPECT_DOUBLE_EQ(TA::xps(*w), 1.0);
    printDpi = 300;
    CommandDispatch::run(QStringLiteral("FilePrint"));
    ASSERT_NE(TA::thePS(*w), nullptr);
    EXPECT_EQ(TA::thePS(*w)->resolution(), 300);
    EXPECT_DOUBLE_EQ(TA::xps(*w), 300.0 / 72.0);
}

TEST_F(OutputTest, PageSetupKeepsTheConfirmedSetup) {
    EXPECT_TRUE(TA::printsettings(*w).isEmpty());
    answerPageSetup = false;
    EXPECT_FALSE(CommandDispatch::run(QStringLiteral("FilePageSetup")));
    EXPECT_TRUE(TA::printsettings(*w).isEmpty());
    answerPageSetup = true;
    CommandDispatch::run(QStringLiteral("FilePageSetup"));
    const QString confirmed = TA::printsettings(*w);
    EXPECT_FALSE(confirmed.isEmpty());
    answerPageSetup = false;
    CommandDispatch::run(QStringLiteral("FilePageSetup"));
    EXPECT_EQ(TA::printsettings(*w), confirmed);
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
