// One thing armed at a time: whatever was armed before, the item a click places, saves and
// reads back as is the kind of the last thing armed.
#include "InsertFixture.h"
#include "app/Document.h"
#include "plot/ItemLabels.h"

#include "dialogs/ImportDialog.h"
#include "dialogs/RiserDialog.h"
#include "document/model/DocumentFile.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"

#include <QPushButton>

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

namespace {
enum class Kind { Item, MonitorMix, Riser, Text, Import };

const char *nameOf(Kind k) {
    switch (k) {
    case Kind::Item:
        return "item";
    case Kind::MonitorMix:
        return "monitor with a mix";
    case Kind::Riser:
        return "riser";
    case Kind::Text:
        return "text block";
    case Kind::Import:
        return "import";
    }
    return "";
}
} // namespace

class ArmedState : public InsertFixture {
  protected:
    void SetUp() override {
        InsertFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    // Chooses a menu item the way the menu bar does: enabling first, then its action.
    void trigger(const char *name) {
        CommandDispatch::enableMenuItems();
        MenuItem *item = MenuBar::instance().byName(QLatin1String(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->action()->isEnabled()) << name;
        item->action()->trigger();
        QApplication::processEvents();
    }

    void arm(Kind k) {
        switch (k) {
        case Kind::Item:
            trigger("StringsViolin");
            break;
        case Kind::MonitorMix:
            trigger("MonitorWedge");
            type(QStringLiteral("5"));
            palette->ButtonWrite->click();
            break;
        case Kind::Riser: {
            trigger("DizaroriduRevor");
            RiserDialog *r = RiserDialog::existing();
            ASSERT_NE(r, nullptr);
            for (auto [field, text] :
                 {std::pair{r->widthField, "8"}, {r->depthField, "4"}, {r->heightField, "25"}}) {
                QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(field, &in);
                field->setText(QLatin1String(text));
            }
            r->acceptButton->click();
            break;
        }
        case Kind::Text: {
            trigger("EditAddText");
            TextPalette *t = TextPalette::existing();
            ASSERT_NE(t, nullptr);
            t->textplace1->setPlainText(QStringLiteral("Click track"));
            t->acceptButton->click();
            break;
        }
        case Kind::Import: {
            const QString path = dir.filePath(QStringLiteral("Banner.png"));
            QImage img(40, 20, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            ASSERT_TRUE(img.save(path, "PNG"));
            dialogs.openFiles = {path};
            trigger("FileImport");
            ImportDialog *ask = ImportDialog::existing();
            ASSERT_NE(ask, nullptr);
            ask->rejectButton->click(); // "Don't Save": armed, not kept in the library
            break;
        }
        }
        QApplication::processEvents();
    }

    // Saves through File > Save (the first save asks for the file) and reads the document back.
    // Saved as a new file each time: a case may build the very plot the one before it saved,
    // which leaves nothing for Save to do.
    Plot saveAndRead() {
        const QString path = dir.filePath(QStringLiteral("plot%1.bnx").arg(++saves));
        dialogs.saveFiles = {path};
        trigger("FileSaveAs");
        EXPECT_TRUE(QFile::exists(path));
        return Doc::openDocument(path).read.plot;
    }

    int saves = 0;

    static void expectKind(const StageItem &it, Kind k) {
        EXPECT_EQ(it.note, k == Kind::Text);
        EXPECT_EQ(it.riser, k == Kind::Riser);
        EXPECT_EQ(it.imported, k == Kind::Import);
        // A note is saved as one not to be resized, as selecting it would mark it.
        EXPECT_EQ(it.ineligible, k == Kind::MonitorMix || k == Kind::Text);
        switch (k) {
        case Kind::Item:
            EXPECT_EQ(it.label, QStringLiteral("Violin"));
            break;
        case Kind::MonitorMix:
            EXPECT_EQ(it.label, QStringLiteral("Wedge_mix5"));
            break;
        case Kind::Riser:
            EXPECT_EQ(it.label, QStringLiteral("riser0"));
            break;
        case Kind::Text:
            EXPECT_EQ(it.label, QStringLiteral("Click track..."));
            break;
        case Kind::Import:
            EXPECT_EQ(it.label, QStringLiteral("Banner"));
            break;
        }
    }

    ScriptedDialogs dialogs;
    QTemporaryDir dir;
};

TEST_F(ArmedState, ThePlacedItemIsOfTheKindArmedLast) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    struct Case {
        Kind first, second;
    };
    const Case cases[] = {
        {Kind::Riser, Kind::Text},       {Kind::Text, Kind::Riser},  {Kind::MonitorMix, Kind::Item},
        {Kind::Riser, Kind::Item},       {Kind::Import, Kind::Text}, {Kind::Text, Kind::Import},
        {Kind::MonitorMix, Kind::Riser}, {Kind::Import, Kind::Item}, {Kind::Item, Kind::MonitorMix},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.first)) + " then " + nameOf(c.second));
        Plot::current().items.clear();
        stage->plot.takenLabels.clear();
        EditHistory::current().clear();
        stage->plot.riserNames.clear();
        stage->inserting.riserViews.clear();
        // An item already on the stage shows where the new one goes: only a riser goes under it.
        auto amp = std::make_shared<StageItem>();
        QImage grey(10, 10, QImage::Format_RGB32);
        grey.fill(Qt::darkGray);
        amp->p = Picture(grey);
        amp->width = amp->height = 10;
        amp->label = ItemLabels::take(stage->plot, QStringLiteral("Amp"));
        Plot::current().items.push_back(amp);

        arm(c.first);
        arm(c.second);
        clickStage(QPoint(300, 250));
        ASSERT_EQ(Plot::current().items.size(), 2u);
        EXPECT_EQ(Document::open().pending.armed, Armed::Nothing);

        const Plot plot = saveAndRead();
        ASSERT_EQ(plot.items.size(), 2u);
        const bool under = c.second == Kind::Riser;
        EXPECT_EQ(plot.items[under ? 1 : 0]->label, QStringLiteral("Amp"));
        expectKind(*plot.items[under ? 0 : 1], c.second);
    }
}

// A catalogue item placed keeps the PNG bytes its picture was read from: saving it does not
// encode it again, and placing it leaves the armed picture as it was.
TEST_F(ArmedState, APlacedCatalogueItemKeepsItsPictureBytes) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    Plot::current().items.clear();
    arm(Kind::Item);
    const QByteArray armedBytes = Document::open().pending.pick_pic.encodedPng();
    ASSERT_FALSE(armedBytes.isEmpty()) << "the catalogue remembers the bytes it read";
    clickStage(QPoint(300, 250));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    const InstrumentPtr placed = Plot::current().items.back();
    EXPECT_EQ(placed->p.encodedPng(), armedBytes);
    EXPECT_EQ(placed->p.Transparent(), 0);
    // Editing the placed item's picture leaves the catalogue's alone.
    placed->p.edit().fill(Qt::red);
    EXPECT_TRUE(placed->p.encodedPng().isEmpty());
    EXPECT_EQ(Catalogue::picture(QStringLiteral("Violin.png")).encodedPng(), armedBytes);
}

// Putting a palette or dialog away disarms only what it armed itself.
TEST_F(ArmedState, ClosingTheTextPaletteLeavesAnArmedItemArmed) {
    trigger("EditAddText");
    ASSERT_NE(TextPalette::existing(), nullptr);
    trigger("KeysUprightPiano");
    ASSERT_EQ(Document::open().pending.armed, Armed::Item);
    TextPalette::existing()->closeButton->click(); // "Close"
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Upright"));
    clickStage(QPoint(300, 250));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(Plot::current().items.back()->label, QStringLiteral("Upright"));
    EXPECT_FALSE(Plot::current().items.back()->note);
}

// The load-in palette closed by its close box leaves what is armed armed; the palette that
// Window > Load In builds again shows it, with Cancel to take it back.
TEST_F(ArmedState, APaletteBuiltAgainShowsWhatIsArmed) {
    const struct {
        const char *command;
        bool monitor;
    } cases[] = {{"KeysUprightPiano", false}, {"MonitorWedge", true}};
    for (const auto &c : cases) {
        trigger(c.command);
        ASSERT_TRUE(Document::open().pending.placing) << c.command;
        const QString armedName = Document::open().pending.pick_name;
        ASSERT_FALSE(armedName.isEmpty()) << c.command;
        ASSERT_TRUE(LoadInWindow::existing()->close());
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(LoadInWindow::existing(), nullptr) << c.command;
        EXPECT_TRUE(Document::open().pending.placing) << c.command;

        trigger("windowLoadIn");
        palette = LoadInWindow::existing();
        ASSERT_NE(palette, nullptr) << c.command;
        EXPECT_TRUE(palette->isVisible()) << c.command;
        EXPECT_EQ(palette->nameStrip->text(), armedName) << c.command;
        EXPECT_TRUE(palette->disbutton->isVisible()) << c.command;
        EXPECT_EQ(palette->buttonletters->isEnabled(), !c.monitor) << c.command;
        palette->disbutton->click();
        EXPECT_FALSE(Document::open().pending.placing) << c.command;
        EXPECT_TRUE(palette->nameStrip->text().isEmpty()) << c.command;
    }
}

// Drawing takes the stage's clicks: what was armed before is taken back on the way in, so the
// first click after Done draws nothing and places nothing.
TEST_F(ArmedState, DrawingModeTakesBackWhatWasArmed) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    for (Kind k : {Kind::Item, Kind::MonitorMix, Kind::Riser, Kind::Text, Kind::Import}) {
        SCOPED_TRACE(nameOf(k));
        Plot::current().items.clear();
        arm(k);
        ASSERT_TRUE(Document::open().pending.placing);
        trigger("WindowDrawWindow");
        ASSERT_TRUE(stage->isDrawing());
        EXPECT_EQ(Document::open().pending.armed, Armed::Nothing);
        EXPECT_FALSE(Document::open().pending.placing);
        EXPECT_FALSE(palette->disbutton->isVisible()); // nothing left for Cancel to take back
        trigger("WindowDrawWindow");                   // Draw again: back to the stage
        ASSERT_FALSE(stage->isDrawing());
        clickStage(QPoint(300, 250));
        EXPECT_TRUE(Plot::current().items.empty());
    }
}

// Cancel Text takes back the palette's own block only: once something else is armed in its
// place it has nothing to cancel, and goes.
TEST_F(ArmedState, CancelTextGoesWhenSomethingElseIsArmed) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    for (Kind k : {Kind::Item, Kind::MonitorMix, Kind::Riser, Kind::Import}) {
        SCOPED_TRACE(nameOf(k));
        arm(Kind::Text);
        TextPalette *t = TextPalette::existing();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->buttoncancel->isVisible());
        arm(k);
        EXPECT_FALSE(t->buttoncancel->isVisible());
        EXPECT_EQ(t->textplace1->toPlainText(), QStringLiteral("Click track")); // the entry keeps its text
        EXPECT_TRUE(Document::open().pending.placing);
        EXPECT_FALSE(Document::open().pending.placing_note());
    }
}
