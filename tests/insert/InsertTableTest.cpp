// Every insert command of the catalogue menus, chosen from its menu item, arms its own
// picture under its label and offers exactly the views of its views word.
#include "menus/InsertTable.h"
#include "InsertFixture.h"
#include "app/Document.h"
#include "insert/ViewsWords.h"

namespace {
std::string visibleViews(const LoadInWindow &p) {
    static const char *const names[] = {"C", "L", "R", "LA", "RA", "Back", "BackLA", "BackRA"};
    std::string out;
    for (int i = 0; i < kViewCount; ++i)
        if (!p.viewButton(View(i))->isHidden())
            out += std::string(out.empty() ? "" : " ") + names[i];
    return out;
}
} // namespace

class InsertTable : public InsertFixture {};

TEST_F(InsertTable, TheTableHoldsEveryInsert) {
    const auto &rows = insertRows();
    EXPECT_EQ(rows.size(), 328u);
    int monitors = 0, direct = 0;
    for (const InsertRow &r : rows) {
        EXPECT_NE(MenuBar::instance().byName(r.menu_item), nullptr) << r.menu_item.toStdString();
        monitors += r.kind == InsertKind::Monitor;
        direct += r.kind == InsertKind::PlaceDirect;
        if (r.kind != InsertKind::PlaceDirect) {
            EXPECT_TRUE(viewsOfWord(r.views_word).has_value()) << r.menu_item.toStdString();
        }
    }
    EXPECT_EQ(monitors, 6);
    EXPECT_EQ(direct, 1);
}

// Each row: the right picture, label and view buttons; every offered view with a picture
// arms it and keeps the label; a view without a picture is offered disabled.
TEST_F(InsertTable, EveryRowArmsItsItem) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    int viewsArmed = 0;
    for (const InsertRow &r : insertRows()) {
        if (r.kind == InsertKind::PlaceDirect)
            continue;
        SCOPED_TRACE(r.menu_item.toStdString());
        Document::open().pending.placing = false;
        Document::open().pending.pick_pic = Picture();
        ASSERT_TRUE(choose(r.menu_item));
        EXPECT_EQ(Document::open().pending.pick_name, r.label);
        EXPECT_TRUE(Document::open().pending.placing);
        const Picture expected = Catalogue::picture(r.picture_file);
        ASSERT_FALSE(expected.isNull()) << r.picture_file.toStdString();
        EXPECT_TRUE(samePixels(Document::open().pending.pick_pic.image(), expected.image()));
        EXPECT_EQ(Document::open().pending.pick_pic.Transparent(), 1);
        ASSERT_TRUE(dict.lookup(r.label).has_value());
        EXPECT_TRUE(samePixels(dict.lookup(r.label)->image(), expected.image()));
        EXPECT_TRUE(palette->annex.isEmpty());
        EXPECT_TRUE(palette->ButtonCenter->isChecked());
        EXPECT_FALSE(palette->CheckLeave->isChecked());

        const ViewSet views = *viewsOfWord(r.views_word);
        for (int i = 0; i < kViewCount; ++i) {
            QRadioButton *b = palette->viewButton(View(i));
            EXPECT_EQ(!b->isHidden(), views[std::size_t(i)]) << "view " << i;
            if (b->isHidden() || i == int(View::Center))
                continue;
            const QString key = r.label + viewSuffix(View(i));
            const std::optional<Picture> stored = lookupView(dict, key);
            const bool hasPicture = stored && !stored->isNull();
            EXPECT_EQ(b->isEnabled(), hasPicture) << key.toStdString();
            if (!hasPicture)
                continue;
            b->click();
            EXPECT_EQ(Document::open().pending.pick_name, r.label);
            EXPECT_EQ(palette->annex, viewSuffix(View(i)));
            EXPECT_TRUE(samePixels(Document::open().pending.pick_pic.image(), stored->image()))
                << key.toStdString();
            ++viewsArmed;
        }
        palette->ButtonCenter->click();
        EXPECT_TRUE(palette->annex.isEmpty());
    }
    EXPECT_GT(viewsArmed, 1000);
}

TEST_F(InsertTable, ExamplesOfTheViewsOffered) {
    const std::pair<const char *, const char *> cases[] = {
        {"StringsViolin", "C"},          {"GuitarsAcoustic", "C RA"},
        {"GuitarsNational", "C R RA"},   {"PercussionCymbal", "C LA RA"},
        {"StairsOutside", "C L R Back"}, {"GuitarFender", "C L R LA RA Back"},
        {"HornsTrumpet", "C L R LA RA"}, {"KeysUprightPiano", "C L R LA RA Back BackLA BackRA"},
    };
    for (const auto &[item, views] : cases) {
        ASSERT_TRUE(choose(QString::fromLatin1(item)));
        EXPECT_EQ(visibleViews(*palette), views) << item;
    }
}

// Views whose keys differ from the label in case are found all the same.
TEST_F(InsertTable, CaseDifferingViewKeysAreFound) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    struct Case {
        const char *item;
        QRadioButton *LoadInWindow::*button;
    };
    const Case cases[] = {
        {"PercussionConcertBass", &LoadInWindow::ButtonBackLA},
        {"LeftShort", &LoadInWindow::ButtonL},
        {"MoreBarstool", &LoadInWindow::ButtonBackRA},
        {"MicsClipOn", &LoadInWindow::ButtonRA},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(choose(QString::fromLatin1(c.item)));
        QRadioButton *b = palette->*c.button;
        ASSERT_TRUE(b->isEnabled()) << c.item;
        const QString label = Document::open().pending.pick_name;
        b->click();
        EXPECT_TRUE(Document::open().pending.placing) << c.item;
        EXPECT_FALSE(Document::open().pending.pick_pic.isNull()) << c.item;
        EXPECT_EQ(Document::open().pending.pick_name, label);
        // The key the view loader stored differs in case from label + suffix.
        EXPECT_TRUE(dict.lookup(label + palette->annex).has_value()) << c.item;
    }
}

// A view whose entry has no picture is offered disabled; choosing it anyway changes nothing.
TEST_F(InsertTable, AViewWithoutAPictureIsDisabled) {
    ASSERT_TRUE(choose(QStringLiteral("PeopleKeyboardist"))); // its views are stored under another label
    EXPECT_TRUE(palette->ButtonCenter->isEnabled());
    EXPECT_FALSE(palette->ButtonL->isHidden());
    EXPECT_FALSE(palette->ButtonL->isEnabled());
    const Picture front = Document::open().pending.pick_pic;
    palette->onViewClicked(View::L);
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Keyboardist"));
    EXPECT_TRUE(palette->annex.isEmpty());
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_TRUE(samePixels(Document::open().pending.pick_pic.image(), front.image()));

    // A view that arrives later is offered as soon as the palette looks again.
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::black);
    dict.set(QStringLiteral("KeyboardistL"), Picture(img));
    palette->refreshViewButtons();
    EXPECT_TRUE(palette->ButtonL->isEnabled());
}
