// Opening a document through File > Open: the window a stored size asks for is kept on the
// screen, however large the stored size; item labels stay unique after an older plot.
#include "DocumentFixture.h"

#include "document/model/write_streams.h"
#include "insert/InsertCommands.h"
#include "platform/VirtualVolume.h"

#include <QGuiApplication>
#include <QFileInfo>
#include <QScreen>
#include <optional>

TEST_F(DocumentFlow, StoredWindowSizeIsKeptOnTheScreen) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect avail = screen->availableGeometry();
    struct Case {
        std::int32_t width, height;
    };
    const Case cases[] = {{0x7FFFFFFF, 600}, {600, 0x7FFFFFFF}, {0x7FFFFFFF, 0x7FFFFFFF}, {-5, -5}};
    int n = 0;
    for (const Case &c : cases) {
        Doc::PlotModel plot;
        plot.width = c.width;
        plot.height = c.height;
        const QString file = dir.filePath(QStringLiteral("size%1.bnx").arg(n++));
        {
            VirtualVolume v = VirtualVolume::create(file, VirtualVolume::Kind::Document);
            v.writeAll(Doc::writeStreams(plot));
        }
        ScriptedDialogs dialogs;
        dialogs.openFiles = {file};
        G.doc_changed = false;
        choose("FileOpen");
        QApplication::processEvents();
        StageWindow *sw = StageWindow::existing();
        ASSERT_NE(sw, nullptr);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
        EXPECT_EQ(sw->windowTitle(), QFileInfo(file).fileName());
        // Never below the design size, never wider or taller than the screen beyond that.
        const QRect frame = sw->frameGeometry();
        EXPECT_GE(sw->Canvas1->width(), StageWindow::kDesignWidth);
        EXPECT_GE(sw->Canvas1->height(), StageWindow::kDesignHeight);
        EXPECT_LE(frame.width(), std::max(avail.width(), frame.width() - sw->Canvas1->width() + StageWindow::kDesignWidth))
            << c.width << "x" << c.height;
        EXPECT_LE(frame.height(),
                  std::max(avail.height(), frame.height() - sw->Canvas1->height() + StageWindow::kDesignHeight))
            << c.width << "x" << c.height;
        if (frame.width() <= avail.width()) {
            EXPECT_GE(frame.left(), avail.left());
            EXPECT_LE(frame.right(), avail.right());
        }
        if (frame.height() <= avail.height()) {
            EXPECT_GE(frame.top(), avail.top());
            EXPECT_LE(frame.bottom(), avail.bottom());
        }
        // The next document opens into the same, still empty, window.
        app->FileName.clear();
    }
}

// A plot written before the labels handed out were kept (no `th_list`) takes its items' labels
// as the ones handed out, whatever order the items stand in, so that the next item of a kind
// already on the stage gets a label of its own. A plot that kept them goes by what it kept.
TEST_F(DocumentFlow, NewItemLabelsStayUniqueAfterOpeningAPlotWithoutItsLabelList) {
    // as the program's start does, and the stage window when it is made
    installInsertCommands();
    CommandDispatch::bindInsertCommands();
    const QString mic = QStringLiteral("NeumannU87suspended");
    struct Case {
        const char *what;
        QStringList items;              // the stored items' labels, bottom to top
        std::optional<QStringList> kept; // the stored `th_list`, if any
        QString expected;                // the label the next suspended U87 gets
    };
    const Case cases[] = {
        {"one", {"Amp", mic}, std::nullopt, mic + ".2"},
        {"numbered", {mic, mic + ".2", "Amp"}, std::nullopt, mic + ".3"},
        {"numbered, reordered", {mic + ".3", mic + ".2", mic, "Amp"}, std::nullopt, mic + ".4"},
        {"other case", {"neumannu87SUSPENDED"}, std::nullopt, mic + ".2"},
        {"tenth", {mic + ".10", mic + ".9", mic + ".8", mic + ".7", mic + ".6", mic + ".5", mic + ".4", mic + ".3",
                   mic + ".2", mic},
         std::nullopt, mic + ".11"},
        {"none yet", {"Amp"}, std::nullopt, mic},
        {"kept list counts a deleted item's label", {"Amp"}, QStringList{"Amp", mic}, mic + ".2"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Doc::PlotModel plot;
        for (const QString &label : c.items) {
            Doc::PlotItem item;
            item.nom = label;
            QImage img(24, 24, QImage::Format_RGB32);
            img.fill(Qt::darkGray);
            item.p = Picture(img, 1);
            item.left = 40 * int(plot.items.size());
            item.top = 200;
            plot.items.push_back(item);
        }
        if (c.kept)
            plot.thelist = *c.kept;
        StreamList streams = Doc::writeStreams(plot);
        if (!c.kept)
            std::erase_if(streams, [](const auto &s) { return s.first == QLatin1String("th_list"); });
        const QString file = dir.filePath(QStringLiteral("older%1.bnx").arg(n++));
        VirtualVolume::create(file, VirtualVolume::Kind::Document).writeAll(streams);

        ScriptedDialogs dialogs;
        dialogs.openFiles = {file};
        G.doc_changed = false;
        choose("FileOpen");
        ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
        ASSERT_EQ(G.stage_items.size(), std::size_t(c.items.size()));

        choose("RecordingU87Suspended");
        ASSERT_EQ(G.stage_items.size(), std::size_t(c.items.size() + 1));
        EXPECT_EQ(G.stage_items.back()->nom, c.expected);
        app->FileName.clear();
    }
}
