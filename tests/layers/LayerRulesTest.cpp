/*
 * Hands small made-up builds to layers::check and compares the kinds and the wording of the
 * findings it returns. A Build carries object files with the symbols they define and need, the
 * link line of each folder, the symbols of outside libraries, and the sources with their quoted
 * includes. The tests of link lines, Gui-only folders and folder cycles start from threeFolders(),
 * which breaks no rule, so that a finding can be laid to the change a case makes. The tests of
 * file circles build a single folder instead. The readers that feed such a build, quotedIncludes,
 * objectsFromNm, classOf and demangle, are tested on plain text.
 */
#include "LayerRules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using layers::Finding;

layers::ObjectFile object(const std::string &library, const std::string &name, std::set<std::string> defines,
                          std::set<std::string> needs) {
    return {library, name, std::move(defines), std::move(needs)};
}

// Keeps the order and the repeats of the findings, so comparing the result with a list also fails
// on a finding too many or in another place.
std::vector<Finding::Kind> kinds(const std::vector<Finding> &findings) {
    std::vector<Finding::Kind> out;
    for (const auto &f : findings)
        out.push_back(f.kind);
    return out;
}

// Three folders as the program has them: a window folder over a plot folder over a platform
// folder, the window using the toolkit's widgets and the lower two only its pictures.
layers::Build threeFolders() {
    layers::Build b;
    // The order matters: tests change bl_plot as objects[1] and bl_stage as objects[2].
    b.objects = {
        object("bl_platform", "Picture.cpp.o", {"Picture::load()"}, {"QImage::load()"}),
        object("bl_plot", "Plot.cpp.o", {"Plot::draw()"}, {"Picture::load()", "QPainter::end()"}),
        object("bl_stage", "StageWindow.cpp.o", {"StageWindow::show()"}, {"Plot::draw()", "QWidget::show()"}),
    };
    // Each name here is backed by a symbol: bl_stage needs Plot::draw() from bl_plot and
    // QWidget::show() from Qt6::Widgets. Adding or dropping a name therefore breaks the balance
    // and shows as a finding.
    b.linkLines = {{"bl_platform", {"Qt6::Gui"}},
                   {"bl_plot", {"bl_platform", "Qt6::Gui"}},
                   {"bl_stage", {"bl_plot", "Qt6::Widgets"}}};
    b.outsideSymbols = {{"Qt6::Gui", {"QImage::load()", "QPainter::end()"}},
                        {"Qt6::Widgets", {"QWidget::show()"}}};
    // Headers are listed beside the .cpp files so that an include has a folder to belong to:
    // "platform/Picture.h" leads to /src/platform/Picture.h and so to bl_platform.
    b.sources = {{"bl_platform", "/src/platform/Picture.h", {}},
                 {"bl_plot", "/src/plot/Plot.cpp", {"plot/Plot.h", "platform/Picture.h"}},
                 {"bl_plot", "/src/plot/Plot.h", {}},
                 {"bl_stage", "/src/stage/Own.h", {}}};
    return b;
}

TEST(LayerRules, QuotedIncludesAreTheProgramsOwnHeaders) {
    // The second line has spaces around the # and a comment behind it and still counts. The
    // include in angle brackets and the one commented out do not.
    const std::string text = "#include \"app/App.h\"\n"
                             "  #  include \"document/model/DocumentFile.h\" // the reader\n"
                             "#include <QWidget>\n"
                             "// #include \"stage/StageWindow.h\"\n"
                             "#pragma once\n";
    EXPECT_EQ(layers::quotedIncludes(text),
              (std::vector<std::string>{"app/App.h", "document/model/DocumentFile.h"}));
}

TEST(LayerRules, LinkLinesNameExactlyTheLibrariesWhoseSymbolsAreUsed) {
    struct Case {
        const char *what;
        // Changes the case's own build in place before it is checked.
        std::function<void(layers::Build &)> change;
        std::vector<Finding::Kind> expected;
        std::vector<std::string> said; // words each finding must hold
    };
    const Case cases[] = {
        {"as built", [](layers::Build &) {}, {}, {}},
        {"a folder named but not used",
         [](layers::Build &b) { b.linkLines["bl_stage"].push_back("bl_platform"); },
         {Finding::UnusedLink},
         {"bl_stage names bl_platform"}},
        {"a folder used but not named, reached only through another",
         [](layers::Build &b) { b.objects[2].needs.insert("Picture::load()"); },
         {Finding::MissingLink},
         {"bl_stage uses bl_platform (Picture::load(), needed by StageWindow.cpp.o)"}},
        {"widgets linked where only pictures are drawn",
         [](layers::Build &b) { b.linkLines["bl_plot"].push_back("Qt6::Widgets"); },
         {Finding::UnusedLink},
         {"bl_plot names Qt6::Widgets"}},
        {"a folder's header included but the folder not named",
         [](layers::Build &b) {
             b.sources.push_back({"bl_stage", "/src/stage/StageWindow.cpp", {"platform/Picture.h"}});
         },
         {Finding::MissingLink},
         {"bl_stage uses bl_platform (#include \"platform/Picture.h\" in StageWindow.cpp)"}},
        {"a folder named and used through its header alone",
         [](layers::Build &b) {
             // Nothing in bl_stage needs a symbol of bl_platform here, so the include alone must
             // justify the name on the link line. Without it this would be the UnusedLink of the
             // second case. The include of stage/Own.h stays inside the folder and must not ask
             // bl_stage to link itself.
             b.linkLines["bl_stage"].push_back("bl_platform");
             b.sources.push_back(
                 {"bl_stage", "/src/stage/StageWindow.cpp", {"platform/Picture.h", "stage/Own.h"}});
         },
         {},
         {}},
        {"an outside library nothing is known of is not judged",
         [](layers::Build &b) { b.linkLines["bl_plot"].push_back("-lm"); },
         {},
         {}},
    };
    for (const auto &c : cases) {
        // Built anew for each case, so that one case's change cannot reach the next.
        layers::Build b = threeFolders();
        c.change(b);
        const auto findings = layers::check(b);
        EXPECT_EQ(kinds(findings), c.expected) << c.what;
        // A wrong number of findings does not stop the test at the check above, so the loop goes
        // no further than the shorter of the two lists.
        for (std::size_t i = 0; i < std::min(findings.size(), c.said.size()); ++i)
            EXPECT_NE(findings[i].text.find(c.said[i]), std::string::npos)
                << c.what << ": " << findings[i].text;
    }
}

// The folders below the windows build against Qt Gui alone: a widget module on their link
// line, or on that of a folder they link, is a broken rule that names the path.
TEST(LayerRules, GuiOnlyFoldersLinkNoWidgets) {
    struct Case {
        const char *what;
        std::function<void(layers::Build &)> change;
        std::vector<Finding::Kind> expected;
        // One text for all findings of the case, unlike the list in the test above: it holds only
        // what they share.
        std::string said;
    };
    const Case cases[] = {
        {"as built", [](layers::Build &) {}, {}, ""},
        {"widgets on a Gui-only folder's own line",
         [](layers::Build &b) {
             b.linkLines["bl_plot"].push_back("Qt6::Widgets");
             b.outsideSymbols["Qt6::Widgets"].insert("QPainter::end()"); // used, so linked for a reason
         },
         {Finding::WidgetsBelowWindows},
         "bl_plot builds against Qt Gui alone but links Qt6::Widgets (bl_plot -> Qt6::Widgets)"},
        {"printing, which brings the widgets, through a folder linked",
         [](layers::Build &b) {
             // One added name gives two findings: bl_platform links the module itself, and bl_plot
             // reaches it because its line names bl_platform.
             b.linkLines["bl_platform"].push_back("Qt6::PrintSupport");
             // QImage::load() is a symbol bl_platform needs, so the new name counts as used and no
             // UnusedLink joins the two findings.
             b.outsideSymbols["Qt6::PrintSupport"].insert("QImage::load()");
         },
         {Finding::WidgetsBelowWindows, Finding::WidgetsBelowWindows},
         "links Qt6::PrintSupport"},
    };
    for (const auto &c : cases) {
        layers::Build b = threeFolders();
        // bl_stage is left out, which is why its own Qt6::Widgets is no finding in the "as built"
        // case.
        b.guiOnly = {"bl_platform", "bl_plot"};
        c.change(b);
        const auto findings = layers::check(b);
        EXPECT_EQ(kinds(findings), c.expected) << c.what;
        for (const auto &f : findings)
            EXPECT_NE(f.text.find(c.said), std::string::npos) << c.what << ": " << f.text;
    }
}

TEST(LayerRules, FoldersThatNeedEachOtherAreACycleWhateverTheLinkLinesSay) {
    layers::Build b = threeFolders();
    // The plot calls up into the window: the link lines alone would not show it.
    b.objects[1].needs.insert("StageWindow::show()");
    // With the window named on the plot's line the new need is properly linked, so no MissingLink
    // appears and the cycle is the only finding.
    b.linkLines["bl_plot"].push_back("bl_stage");
    const auto findings = layers::check(b);
    // Stops the test on a mismatch, because findings[0] is read below.
    ASSERT_EQ(kinds(findings), std::vector<Finding::Kind>{Finding::FolderCycle});
    EXPECT_NE(findings[0].text.find("bl_plot -> bl_stage: StageWindow::show(), needed by Plot.cpp.o"),
              std::string::npos)
        << findings[0].text;
    EXPECT_NE(findings[0].text.find("bl_stage -> bl_plot: Plot::draw()"), std::string::npos)
        << findings[0].text;
    // Both folders of the cycle use bl_platform, but it needs neither of them back, so it must
    // stay out of the report.
    EXPECT_EQ(findings[0].text.find("bl_platform"), std::string::npos) << findings[0].text;
}

// Files f0 ... f(n-1) of one folder, each needing the next and the last the first.
layers::Build ringOfFiles(int n) {
    layers::Build b;
    // The files need only each other, so the folder has an entry but names nothing on it.
    b.linkLines["bl_app"] = {};
    for (int i = 0; i < n; ++i)
        b.objects.push_back(object("bl_app", "f" + std::to_string(i) + ".cpp.o",
                                   {"f" + std::to_string(i) + "()"},
                                   {"f" + std::to_string((i + 1) % n) + "()"}));
    return b;
}

TEST(LayerRules, ACircleOfMoreThanEightFilesIsABrokenRule) {
    // Eight is the largest circle allowed, so the two calls stand on either side of the limit.
    EXPECT_TRUE(layers::check(ringOfFiles(8)).empty());
    const auto findings = layers::check(ringOfFiles(9));
    ASSERT_EQ(kinds(findings), std::vector<Finding::Kind>{Finding::FileCircle});
    EXPECT_NE(findings[0].text.find("9 files"), std::string::npos) << findings[0].text;
    // This is the step that closes the ring: for n = 9 the file f8 needs f(9 % 9), which is f0.
    EXPECT_NE(findings[0].text.find("bl_app/f8.cpp.o ->\n        bl_app/f0.cpp.o: f0()"), std::string::npos)
        << findings[0].text;
}

TEST(LayerRules, MetaObjectCodeCountsAsItsClassesOwnFile) {
    // Nine window classes, each in a file of its own that needs its generated meta-object,
    // whose code, all in one object, calls back into each class. No file needs another.
    layers::Build b;
    b.linkLines["bl_app"] = {};
    // Taken as a plain object file this would tie all nine windows into one circle of ten: each
    // window needs its meta-object here, and this object needs each window's onClick().
    layers::ObjectFile mocs = object("bl_app", "mocs_compilation.cpp.o", {}, {});
    for (int i = 0; i < 9; ++i) {
        const std::string cls = "Window" + std::to_string(i);
        b.objects.push_back(object("bl_app", cls + ".cpp.o", {cls + "::" + cls + "()", cls + "::onClick()"},
                                   {cls + "::staticMetaObject", "vtable for " + cls}));
        mocs.defines.insert({cls + "::staticMetaObject", cls + "::qt_metacall(int)", "vtable for " + cls});
        mocs.needs.insert(cls + "::onClick()");
    }
    // The vector takes a copy, so this must follow the loop that fills mocs. Being added last, it
    // also leaves the windows at objects[0] to objects[8], which the second half relies on.
    b.objects.push_back(mocs);
    EXPECT_TRUE(layers::check(b).empty());

    // When the files do need each other round a circle, the meta-objects do not hide it.
    for (int i = 0; i < 9; ++i)
        b.objects[i].needs.insert("Window" + std::to_string((i + 1) % 9) + "::staticMetaObject");
    // Window0 needs Window1::staticMetaObject, which lies in the shared object but counts as
    // Window1's file, and so on until Window8 needs Window0's. That makes nine files in a ring,
    // one above the limit.
    EXPECT_EQ(kinds(layers::check(b)), std::vector<Finding::Kind>{Finding::FileCircle});
}

TEST(LayerRules, ReadsStrongDefinitionsAndNeedsFromTheSymbolList) {
    // Each line gives the archive, the member in brackets, the symbol and its type letter, which
    // decides whether the symbol is a definition, a need or neither.
    const std::vector<std::string> lines = {
        "/b/libbl_plot.a[Plot.cpp.o]: _ZN4Plot4drawEv T 0 10",
        "/b/libbl_plot.a[Plot.cpp.o]: _ZN7Picture4loadEv U",
        "/b/libbl_plot.a[Plot.cpp.o]: _ZNK7QString4sizeEv W 0 8", // an inline copy, everyone's
        "/b/libbl_plot.a[Plot.cpp.o]: _ZTV4Plot V 0 20",
        "/b/libbl_plot.a[Plot.cpp.o]: .LC0 r 0",
        "/b/libbl_plot.a[Plot.cpp.o]: _ZL5local t 0 4",
        "/b/libbl_plot.a[Layers.cpp.o]: _ZN6Layers5countE B 0 4",
        "/b/libbl_plot.a[Layers.cpp.o]: _ZN6Layers4nameE D 0 8",
        "/b/libbl_plot.a[Layers.cpp.o]: _ZN6Layers5tableE R 0 8",
        "",
        "/b/libbl_plot.a:",
    };
    const auto objects = layers::objectsFromNm("bl_plot", lines);
    // The blank line and the bare archive heading must not produce an object of their own.
    ASSERT_EQ(objects.size(), 2u);
    // Layers.cpp.o comes first although its lines follow those of Plot.cpp.o, so the result does
    // not keep the order of the input.
    EXPECT_EQ(objects[0].name, "Layers.cpp.o");
    EXPECT_EQ(objects[0].defines,
              (std::set<std::string>{"_ZN6Layers5countE", "_ZN6Layers4nameE", "_ZN6Layers5tableE"}));
    EXPECT_EQ(objects[1].name, "Plot.cpp.o");
    EXPECT_EQ(objects[1].library, "bl_plot");
    // Only the T symbol counts. The weak W and V ones may be defined in many objects, and the
    // lower-case r and t are local to this one.
    EXPECT_EQ(objects[1].defines, std::set<std::string>{"_ZN4Plot4drawEv"});
    EXPECT_EQ(objects[1].needs, std::set<std::string>{"_ZN7Picture4loadEv"});
}

TEST(LayerRules, NamesTheClassASymbolBelongsTo) {
    // The class is what stands before the last :: of the name itself. A :: among the parameters
    // does not count, so freeFunction(Plot::Item const&) has no class, and neither a :: nor a
    // bracket inside template arguments ends the name of Hooks<...>.
    const std::pair<const char *, const char *> cases[] = {
        {"StageWindow::show()", "StageWindow"},
        {"StageWindow::staticMetaObject", "StageWindow"},
        {"vtable for StageWindow", "StageWindow"},
        {"typeinfo name for ns::Sheet", "ns::Sheet"},
        {"ns::Sheet::qt_metacast(char const*)", "ns::Sheet"},
        {"Hooks<std::function<void (int)>>::set(std::function<void (int)>)",
         "Hooks<std::function<void (int)>>"},
        {"freeFunction(Plot::Item const&)", ""},
        {"globalCount", ""},
    };
    for (const auto &[symbol, cls] : cases)
        EXPECT_EQ(layers::classOf(symbol), cls) << symbol;
    EXPECT_EQ(layers::demangle("_ZN4Plot4drawEv"), "Plot::draw()");
}

} // namespace
