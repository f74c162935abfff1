/*
 * Checks the finished menu bar against the tables it is built from, and then the table readers and
 * name folding underneath it. The MenuBar tests reach one shared bar through a helper, so whatever
 * one of them changes is there for the next: the tests that insert entries by hand take them out
 * again, and the exact child counts elsewhere rely on that. Some checks walk the tables row by row
 * and compare each row with its item; others pin totals and captions as literals, which have to
 * change together with the tables. The layout and colour checks show a real window and let events
 * run before they measure it.
 */
#include "menus/MenuBar.h"
#include "menus/CommandDispatch.h"
#include "menus/FontsMenu.h"
#include "menus/InsertTable.h"
#include "menus/MenuTable.h"
#include "menus/Tsv.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {
// Asks for the instance on each call instead of keeping a reference, so a bar given up with
// MenuBar::release() is not reached through an old one.
MenuBar &bar() {
    return MenuBar::instance();
}

// Lists direct children only, by Text(), which is the caption as the table writes it: separators
// appear as "-" and any "&" or trailing blank stays visible to the comparison.
QStringList captionsOf(const MenuItem *m) {
    QStringList out;
    for (int i = 0; i < m->Count(); ++i)
        out << m->Item(i)->Text();
    return out;
}
} // namespace

TEST(MenuBar, BuildsTheWholeTableOnce) {
    EXPECT_EQ(&MenuBar::instance(), &MenuBar::instance());
    // The total takes in separators and top menus as well as commands. It counts table rows only,
    // so entries inserted at run time do not change it.
    EXPECT_EQ(bar().tableItems().size(), 504u);
    ASSERT_EQ(bar().topMenus().size(), 16u);
    int separators = 0, shortcuts = 0;
    QSet<QString> folded;
    for (MenuItem *item : bar().tableItems()) {
        separators += item->isSeparator();
        if (!item->Shortcut().isEmpty()) {
            ++shortcuts;
            // Shortcut() is the table's wording and the action holds the parsed key. A wording
            // that Qt cannot read would leave the action with an empty sequence, which this
            // catches.
            EXPECT_FALSE(item->action()->shortcut().isEmpty()) << item->Name().toStdString();
            // With this context a shortcut works whichever of the application's windows is active,
            // not just the one that carries the bar.
            EXPECT_EQ(item->action()->shortcutContext(), Qt::ApplicationShortcut);
        }
        // byName() ignores case, so two names differing only in case would compete for one lookup.
        // Such a pair folds to one entry and leaves the set smaller than the 504 items.
        folded.insert(item->Name().toCaseFolded());
    }
    EXPECT_EQ(separators, 14);
    EXPECT_EQ(shortcuts, 17);
    EXPECT_EQ(folded.size(), 504); // names unique also when case is ignored

    // FontsMenu has its place in this order although it is not visible, so positions here differ
    // from those in an attached window from the third menu on.
    const QStringList order{"FileMenu",       "EditMenu",       "FontsMenu",   "WindowMenu",
                            "MicsMenu",       "PercussionMenu", "GuitarsMenu", "AmpsMenu",
                            "KeysMenu",       "StringsMenu",    "HornsMenu",   "MoreMenu",
                            "ZiviziveveMenu", "CustomMenu",     "ImportsMenu", "HelpMenu"};
    for (qsizetype i = 0; i < order.size(); ++i)
        EXPECT_EQ(bar().topMenus()[size_t(i)]->Name(), order[i]);
}

TEST(MenuBar, RowsBecomeItemsAsTheTableSays) {
    for (const MenuRow &row : menuRows()) {
        MenuItem *item = bar().byName(row.name);
        ASSERT_NE(item, nullptr) << row.name.toStdString();
        EXPECT_EQ(item->Name(), row.name);
        EXPECT_EQ(item->Text(), row.caption) << row.name.toStdString(); // blanks, quotes, "&" kept
        EXPECT_EQ(item->AutoEnable(), row.autoEnable) << row.name.toStdString();
        // A row without a parent name must become an item with a null Parent(); for the others,
        // comparing pointers proves that the item hangs under the very item its parent's name
        // finds.
        if (row.parent.isEmpty())
            EXPECT_EQ(item->Parent(), nullptr);
        else
            EXPECT_EQ(item->Parent(), bar().byName(row.parent)) << row.name.toStdString();
        EXPECT_EQ(item->menu() != nullptr, row.holdsMenu()) << row.name.toStdString();
        EXPECT_EQ(item->action()->isCheckable(), row.checkMark) << row.name.toStdString();
        EXPECT_EQ(item->action()->isVisible(), !row.hidden) << row.name.toStdString();
    }
    // Two captions spelled out, so that the raw form is pinned apart from the table: the blank
    // after "Help" and the "&" in "&File" both survive in Text().
    EXPECT_EQ(bar().byName("HelpMenu")->Text(), "Help ");
    EXPECT_EQ(bar().byName("FileMenu")->Text(), "&File");
}

// Every top menu opens from the keyboard with Alt and a letter of its own, shown underlined;
// the captions stay as the table has them.
TEST(MenuBar, EveryTopMenuHasItsOwnMnemonic) {
    QSet<QString> letters;
    int tops = 0;
    for (const MenuRow &row : menuRows()) {
        if (row.kind != MenuKind::Top)
            continue;
        ++tops;
        const MenuItem *top = bar().byName(row.name);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->Text(), row.caption);
        const QString shown = top->action()->text();
        // The action's text may differ from the caption only in its "&" marks and in blanks at the
        // ends: "Help " has to be shown as "Help" with a mnemonic mark somewhere in it.
        EXPECT_EQ(QString(shown).remove(QLatin1Char('&')),
                  QString(row.caption).remove(QLatin1Char('&')).trimmed());
        // Qt turns the letter after a single "&" into an Alt sequence, so "&File" gives Alt+F; a
        // text without such a mark gives an empty sequence and fails the next line.
        const QKeySequence mnemonic = QKeySequence::mnemonic(shown);
        ASSERT_FALSE(mnemonic.isEmpty()) << row.name.toStdString();
        letters.insert(mnemonic.toString());
        EXPECT_EQ(top->menu()->title(), shown);
    }
    // Two menus with the same letter would put one sequence into the set twice, leaving fewer
    // letters than menus.
    EXPECT_EQ(letters.size(), tops) << "no two top menus share a letter";
}

TEST(MenuBar, FixedStructureAfterConstruction) {
    EXPECT_EQ(bar().byName("FileMenu")->Item(0)->Name(), "FileSave");
    // The open recent menu starts with just its separator and the clear command.
    const MenuItem *recent = bar().openRecentMenu();
    ASSERT_EQ(recent->Count(), 2);
    EXPECT_EQ(recent->Item(0)->Name(), "UntitledSeparator6");
    EXPECT_EQ(recent->Item(1)->Name(), "OpenRecentClear");
    // These four menus have no rows of their own in the table and are filled at run time. A test
    // that left an entry in one of them would make this count fail.
    for (const MenuItem *m :
         {bar().stageGetMenu(), bar().stageDeleteMenu(), bar().groupsDeleteMenu(), bar().importsDeleteMenu()})
        EXPECT_EQ(m->Count(), 0) << m->Name().toStdString();
    EXPECT_EQ(bar().fontsMenu()->Name(), "FontsMenu");
    EXPECT_FALSE(bar().fontsMenu()->Visible());
    EXPECT_EQ(captionsOf(bar().byName("ZiviziveveStage")),
              (QStringList{"Create", "Import", "Get", "-", "Delete", "Remove from Plot"}));
    EXPECT_EQ(captionsOf(bar().groupsMenu()), (QStringList{"-", "Delete", "-", "Save Group..."}));
    EXPECT_EQ(captionsOf(bar().importsMenu()), (QStringList{"-", "Delete"}));
}

// Sixteen top menus less the hidden Fonts menu make fifteen. That is why index 2 is WindowMenu
// here, while the bar's own list has FontsMenu in that place.
TEST(MenuBar, AttachedBarShowsFifteenMenusWithoutFonts) {
    QMainWindow w;
    bar().attachTo(&w);
    bar().attachTo(&w); // attaching again adds nothing
    const QList<QAction *> shown = w.menuBar()->actions();
    ASSERT_EQ(shown.size(), 15);
    EXPECT_EQ(shown[0], bar().byName("FileMenu")->action());
    EXPECT_EQ(shown[2], bar().byName("WindowMenu")->action());
    EXPECT_FALSE(shown.contains(bar().fontsMenu()->action()));
}

TEST(MenuBar, ShortcutsUseControlAndKeepTheirKey) {
    struct Case {
        const char *item;
        QKeySequence keys;
    };
    const Case cases[] = {
        {"FileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"FileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"EditAddText", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"EditDelete", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"EditDeSelectAll", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"MorePreferences", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(bar().byName(c.item)->action()->shortcut(), c.keys) << c.item;
    // The item keeps the table's wording while its action has the key: "Cmd+t" stays as text and
    // Ctrl+T is what gets matched.
    EXPECT_EQ(bar().byName("EditAddText")->Shortcut(), "Cmd+t");
}

TEST(MenuBar, LookupByNameIgnoresCaseAndNeverByCaption) {
    struct Case {
        const char *text;
        const char *found;
    };
    const Case onBar[] = {
        {"zivizivevemenu", "ZiviziveveMenu"},   {"custommenu", "CustomMenu"}, {"importsmenu", "ImportsMenu"},
        {"editdeselectall", "EditDeSelectAll"}, {"FILEMENU", "FileMenu"},
    };
    for (const Case &c : onBar) {
        ASSERT_NE(bar().byName(c.text), nullptr) << c.text;
        EXPECT_EQ(bar().byName(c.text)->Name(), c.found) << c.text;
    }
    // These are captions or near captions, one of them in other case and one with its "&". None is
    // an item's name, so each must give null rather than a nearest match.
    for (const char *caption : {"no such item", "Ziviziveve", "GROUPS", "Deselect All", "&file"})
        EXPECT_EQ(bar().byName(caption), nullptr) << caption;

    // The stage submenus are the ones under Ziviziveve > Stage, not one of the other "Delete"s.
    EXPECT_EQ(bar().stageGetMenu()->Parent(), bar().stageDeleteMenu()->Parent());
    EXPECT_EQ(bar().stageGetMenu()->Parent()->Parent(), bar().byName("ZiviziveveMenu"));
    EXPECT_EQ(bar().groupsDeleteMenu()->Parent(), bar().groupsMenu());
    EXPECT_EQ(bar().importsDeleteMenu()->Parent(), bar().importsMenu());
}

// A user's import or group named like a fixed item must not capture later lookups.
TEST(MenuBar, UserEntriesCaptureNoLookup) {
    // The two entries try both ways of capturing a lookup: the first has a fixed item's name as
    // its caption only, the second has it as its own name too. Both go in at position 0, ahead of
    // the fixed items, so a search through the children from the top would meet them first.
    MenuItem *imports = bar().importsMenu();
    MenuItem *groups = bar().groupsMenu();
    imports->Insert(0, std::make_unique<MenuItem>("importmenuitem", escapeCaption("ImportsDelete")));
    groups->Insert(0, std::make_unique<MenuItem>("CustomDelete", escapeCaption("CustomDelete")));
    EXPECT_EQ(bar().byName("importsdelete"), bar().importsDeleteMenu());
    EXPECT_EQ(bar().byName("customdelete"), bar().groupsDeleteMenu());
    EXPECT_EQ(imports->Item(imports->Count() - 1), bar().importsDeleteMenu());
    // Taking the entries out brings back the two and four fixed children that the structure test
    // expects of the shared bar.
    imports->Remove(0);
    groups->Remove(0);
    EXPECT_EQ(imports->Count(), 2);
    EXPECT_EQ(groups->Count(), 4);
}

TEST(MenuBar, RuntimeEntriesInsertAtTopAndEscapeAmpersand) {
    MenuItem *get = bar().stageGetMenu();
    // Each insertion at 0 pushes the earlier one down, so "Big Hall", inserted last, ends up
    // first. The escaping doubles the "&" so that Qt does not take it for a mnemonic: "Rock &
    // Roll" is stored as "Rock && Roll", and shownText() turns it back.
    get->Insert(0, std::make_unique<MenuItem>("stagemenuitem", escapeCaption("Rock & Roll")));
    get->Insert(0, std::make_unique<MenuItem>("stagemenuitem", escapeCaption("Big Hall")));
    ASSERT_EQ(get->Count(), 2);
    EXPECT_EQ(get->Item(0)->Text(), "Big Hall");
    EXPECT_EQ(get->Item(1)->Text(), "Rock && Roll");
    EXPECT_EQ(get->Item(1)->shownText(), "Rock & Roll");
    // The item tree and the Qt menu are two lists that must stay in step, in number and in order,
    // through insertions and removals alike.
    EXPECT_EQ(get->menu()->actions().size(), 2);
    EXPECT_EQ(get->menu()->actions()[0], get->Item(0)->action());
    // Removal works by item and by index. Taking out "Big Hall" leaves one entry, index 5 then
    // changes nothing, and index 0 empties the menu again for the other tests.
    get->Remove(get->Item(0));
    get->Remove(5); // out of range: nothing
    ASSERT_EQ(get->Count(), 1);
    get->Remove(0);
    EXPECT_EQ(get->Count(), 0);
    EXPECT_TRUE(get->menu()->actions().isEmpty());
}

// Handler and insert tables refer to items by name, so a renamed menu row would leave a command
// without its item. Insert rows are also held to the exact spelling and to the parent they name.
TEST(MenuBar, EveryTableNameResolvesToAnItem) {
    for (const HandlerRow &h : handlerRows())
        EXPECT_NE(bar().byName(h.itemName), nullptr) << h.itemName.toStdString();
    for (const QString &n : CommandDispatch::windowHandlerNames())
        EXPECT_TRUE(bar().byName(n)) << n.toStdString();
    EXPECT_EQ(CommandDispatch::windowHandlerNames().size(), 379);
    for (const InsertRow &r : insertRows()) {
        const MenuItem *item = bar().byName(r.menu_item);
        ASSERT_NE(item, nullptr) << r.menu_item.toStdString();
        EXPECT_EQ(item->Name(), r.menu_item);
        EXPECT_EQ(item->Parent()->Name(), r.under);
    }
    EXPECT_EQ(insertRows().size(), 328u);
}

TEST(MenuBar, FontsMenuListsInstalledFamilies) {
    QString chosen;
    fillFontsMenu([&](const QString &f) { chosen = f; });
    fillFontsMenu([&](const QString &f) { chosen = f; }); // refilling does not double the list
    const QStringList families = plainFontFamilies();
    MenuItem *fonts = bar().fontsMenu();
    ASSERT_EQ(fonts->Count(), families.size());
    // With no families the count has already been compared with zero, and there is no first item
    // for the checks below to use.
    if (families.isEmpty())
        GTEST_SKIP() << "no fonts installed";
    EXPECT_EQ(fonts->Item(0)->shownText(), families[0]);
    // Choosing goes through the dispatcher, as a command does, and must hand the callback the
    // plain family name.
    CommandDispatch::choose(fonts->Item(0));
    EXPECT_EQ(chosen, families[0]);
    for (int i = 0; i < fonts->Count(); ++i)
        EXPECT_EQ(fonts->Item(i)->shownText(), families[i]);
}

// The font system names a family once per foundry, with the foundry in brackets; the menu shows
// each family once by its plain name, sorted without regard to case.
TEST(MenuBar, FontFamiliesAreShownOnceByTheirPlainNames) {
    // Eight raw names come down to five: both C059 entries merge, both D050000L entries merge, and
    // "Nimbus Sans" merges with its bracketed form. "bitstream Charter" comes first only because
    // case is ignored; by character code its small "b" would put it last.
    const QStringList raw{"Nimbus Sans [URW ]", "C059 [urw]",        "D050000L [urw]", "C059 [UKWN]",
                          "D050000L [URW ]",    "bitstream Charter", "Nimbus Sans",    "DejaVu Sans"};
    EXPECT_EQ(plainFontFamilies(raw),
              (QStringList{"bitstream Charter", "C059", "D050000L", "DejaVu Sans", "Nimbus Sans"}));
    QStringList installed = plainFontFamilies();
    for (const QString &name : installed)
        EXPECT_FALSE(name.contains(QLatin1Char('['))) << name.toStdString();
    // removeDuplicates() returns how many entries it took out, so zero means that the list had no
    // repeats.
    EXPECT_EQ(installed.removeDuplicates(), 0);
}

// In a stage window at its smallest width (720) every menu has its place in the bar: none is
// pushed behind the overflow button, and their captions are as the table gives them.
TEST(MenuBar, EveryMenuFitsTheBarAtTheSmallestStageWidth) {
    QMainWindow window;
    bar().attachTo(&window);
    window.resize(720, 300);
    window.show();
    QApplication::processEvents();
    QMenuBar *menuBar = window.menuBar();
    // The geometry below means something only if the window really got the width asked for.
    ASSERT_EQ(menuBar->width(), 720);
    int shown = 0;
    for (QAction *a : menuBar->actions()) {
        if (!a->isVisible())
            continue;
        ++shown;
        const QRect r = menuBar->actionGeometry(a);
        EXPECT_FALSE(r.isEmpty()) << a->text().toStdString();
        // QRect::right() is the last column inside the rectangle, so in a bar 720 wide the
        // furthest it may reach is 719.
        EXPECT_LE(r.right(), menuBar->width() - 1) << a->text().toStdString() << " ends at " << r.right();
    }
    EXPECT_EQ(shown, 15);
    // This is Qt's internal object name for the overflow button. If no such child exists the check
    // is passed over, and the geometry above still shows that each item has its place.
    if (auto *more = menuBar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"))) {
        EXPECT_FALSE(more->isVisible()) << "the overflow button";
    }
}

// The bar keeps the program's grey in a window that turns white after the bar is attached (as
// the stage window does): each item is grey inside its padding, the window's white shows in the
// padding and between the items, and the item of an open menu is highlighted inside its padding.
TEST(MenuBar, ItemsKeepTheProgramsGreyInsideTheirPaddingInAWhiteWindow) {
    QMainWindow window;
    bar().attachTo(&window);
    QPalette white = window.palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        white.setBrush(role, Qt::white);
    // The palette is changed after attaching on purpose: the bar must hold its grey against a
    // later change of its window's palette.
    window.setPalette(white);
    window.resize(720, 300);
    window.show();
    QApplication::processEvents();
    QMenuBar *menuBar = window.menuBar();
    QAction *file = bar().topMenus().front()->menu()->menuAction();
    const QRect r = menuBar->actionGeometry(file);
    ASSERT_FALSE(r.isEmpty());
    // Read from the application's palette, since the window's own is white by now. If the grey
    // were white too, the colour checks could not tell item from padding, hence the assertion.
    const QColor grey = QApplication::palette().color(QPalette::Window);
    ASSERT_NE(grey, QColor(Qt::white));
    const QImage shown = window.grab().toImage();
    // Item rectangles are in the bar's coordinates and the grabbed picture is in the window's;
    // this offset takes one to the other.
    const QPoint at = menuBar->mapTo(&window, QPoint(0, 0));
    struct Case {
        const char *where;
        QPoint p;
        QColor colour;
    } cases[] = {
        {"the item's top padding", r.topLeft() + QPoint(r.width() / 2, 1), Qt::white},
        {"the item's first row inside its padding", r.topLeft() + QPoint(r.width() / 2, 3), grey},
        {"the item's left padding", QPoint(r.left(), r.center().y()), Qt::white},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shown.pixelColor(at + c.p), c.colour) << c.where;
    EXPECT_EQ(r.height(), menuBar->fontMetrics().height() + 6) << "three pixels above and below the caption";

    // Opened at the lower edge of the 300 pixel high window, so that the popup does not lie over
    // the bar. The bar is then told which item is active, because the menu was not opened through
    // it.
    file->menu()->popup(window.mapToGlobal(QPoint(0, 300)));
    menuBar->setActiveAction(file);
    QApplication::processEvents();
    const QImage open = window.grab().toImage();
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // Looks for a single highlighted pixel anywhere in the row, since the caption's letters may
    // cover some of them. For the padding row the same search proves the opposite: not one pixel
    // across the whole item is highlighted.
    const auto highlightedInRow = [&](int y) {
        for (int x = r.left(); x <= r.right(); ++x)
            if (open.pixelColor(at + QPoint(x, y)) == highlight)
                return true;
        return false;
    };
    EXPECT_TRUE(highlightedInRow(r.center().y())) << "the highlight inside the padding";
    EXPECT_FALSE(highlightedInRow(r.top() + 1)) << "the top padding";
    EXPECT_EQ(open.pixelColor(at + QPoint(r.left(), r.center().y())), QColor(Qt::white))
        << "the left padding";
    file->menu()->hide();
    QApplication::processEvents();
}

// The table's typed columns take their exact words only: a reworded or misspelt word stops
// the build of the menu bar in the tests instead of quietly changing an item.
TEST(MenuTable, TypedColumnsTakeTheirWordsOnly) {
    // An empty kind marks a word that must be refused. "Leaf" and "leaf " show that neither case
    // nor a trailing blank is forgiven.
    struct Case {
        const char *word;
        std::optional<MenuKind> kind;
    } kinds[] = {{"top", MenuKind::Top},   {"separator", MenuKind::Separator},
                 {"head", MenuKind::Head}, {"runtime-head", MenuKind::RuntimeHead},
                 {"leaf", MenuKind::Leaf}, {"Leaf", std::nullopt},
                 {"leaf ", std::nullopt},  {"", std::nullopt},
                 {"hidden", std::nullopt}};
    for (const Case &c : kinds) {
        if (c.kind)
            EXPECT_EQ(menuKindOf(QString::fromLatin1(c.word)), *c.kind) << c.word;
        else
            EXPECT_THROW(menuKindOf(QString::fromLatin1(c.word)), std::invalid_argument) << c.word;
    }
    EXPECT_TRUE(yesNo(QStringLiteral("yes"), "x"));
    EXPECT_FALSE(yesNo(QStringLiteral("no"), "x"));
    for (const char *odd : {"", "Yes", "true", "check mark"})
        EXPECT_THROW(yesNo(QString::fromLatin1(odd), "x"), std::invalid_argument) << odd;
}

// Names are keyed folded to one case: plain ASCII names quickly, any other the Unicode way,
// with the same keys either way.
TEST(MenuTable, NameKeysFoldCaseAsUnicodeDoes) {
    // The characters "@", "[", "`" and "{" sit just outside A-Z and a-z in ASCII, so a range one
    // too wide would alter them. The others need Unicode folding: U+00B5, for one, folds to the
    // Greek letter U+03BC, and U+1D400 takes two UTF-16 units.
    for (const char16_t *name :
         {u"", u"filemenu", u"FileMenu", u"EDITDESELECTALL", u"Group [2]", u"a-Z_09@[`{", u"Caf\u00C9",
          u"\u00B5Mix", u"STRASSE \u1E9E", u"\u0130stanbul", u"Mic \U0001D400"}) {
        const QString s = QString::fromUtf16(name);
        EXPECT_EQ(nameKey(s), s.toCaseFolded()) << s.toStdString();
    }
}

// The tables' reader, row by row: comments only before the names of the columns, blank lines
// skipped anywhere, fields literal (blanks, quotes, "&", empty fields at either end), a last
// line without its line end, and a row with too few or too many fields refused by name.
TEST(MenuTable, TableReaderTakesEachRowAsWritten) {
    struct Case {
        const char16_t *text;
        std::vector<QStringList> rows; // as read (with `throws`: those before the row refused)
        bool throws = false;
    } cases[] = {
        {u"# note\n#more\na\tb\n1\t2\n\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {u"a\tb\n\tx\n\"q\" \t&S \n\t\n", {{"", "x"}, {"\"q\" ", "&S "}, {"", ""}}},
        {u"a\tb\n#1\t2\n", {{"#1", "2"}}},
        {u"a\tb\n", {}},
        {u"a\tb\n1\t2\n3\n", {{"1", "2"}}, true},
        {u"a\tb\n1\t2\n3\t4\t5\n", {{"1", "2"}}, true},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        TsvReader in(text);
        EXPECT_EQ(in.header(), QStringList({"a", "b"})) << text.toStdString();
        EXPECT_EQ(in.column(QStringLiteral("b")), 1);
        EXPECT_THROW(in.column(QStringLiteral("c")), std::runtime_error);
        std::vector<QStringList> rows;
        try {
            // next() throws on a row with the wrong number of fields, so the rows read before it
            // are already collected: in the fifth text "1, 2" is kept and the lone "3" is refused.
            while (in.next()) {
                rows.push_back(in.row());
                EXPECT_EQ(in.field(0), in.row()[0]);
                // There are two columns, so index 2 is the first one past the end.
                EXPECT_THROW(in.field(2), std::out_of_range);
            }
            EXPECT_FALSE(c.throws) << text.toStdString();
        } catch (const std::runtime_error &) {
            EXPECT_TRUE(c.throws) << text.toStdString();
        }
        EXPECT_EQ(rows, c.rows) << text.toStdString();
        // The whole-table form reads the same rows.
        if (!c.throws) {
            const Tsv whole(text);
            ASSERT_EQ(whole.rowCount(), int(c.rows.size()));
            for (int r = 0; r < whole.rowCount(); ++r)
                for (int col = 0; col < 2; ++col)
                    EXPECT_EQ(whole.field(r, col), c.rows[size_t(r)][col]);
        } else {
            // Tsv reads everything while it is constructed, so one bad row means no table at all,
            // where the row reader still hands out those before it.
            EXPECT_THROW(Tsv{text}, std::runtime_error);
        }
    }
}
