// One name-clash rule for saved stages, imports and groups: whole names, case ignored, against
// every entry of the library and the store's fixed streams.
#include "LibraryFixture.h"
#include "library/UserLibrary.h"

#include "library/LibraryNames.h"

using LibraryNames::Kind;

TEST_F(LibraryFixture, OneRuleRefusesNamesForEveryKind) {
    UserLibrary::current().stageNames = {QString(), QStringLiteral("Club")};
    UserLibrary::current().importNames = {QString(), QStringLiteral("Logo"), QStringLiteral("Last")};
    UserLibrary::current().groupNames = {QString(), QStringLiteral("Horns")};
    const QString sameStage =
        QStringLiteral("That name is already used for a saved stage. Please enter a different name.");
    const QString sameImport =
        QStringLiteral("That name is already in the 'Imports' menu. Please use a different name.");
    const QString sameGroup =
        QStringLiteral("That name is already being used for a group. Please enter a different name");
    const QString taken = QStringLiteral("That name is already used by your library or your settings. "
                                         "Please use a different name.");
    struct Case {
        const char *name;
        Kind kind;
        QString refused;
    } cases[] = {
        {"club", Kind::Stage, sameStage},
        {"CLUB", Kind::Import, taken},
        {"Club", Kind::Group, taken},
        {"logo", Kind::Import, sameImport},
        {"last", Kind::Import, sameImport}, // the last entry counts too
        {"Logo", Kind::Stage, taken},
        {"horns", Kind::Group, sameGroup},
        {"Horns", Kind::Import, taken},
        {"metrics", Kind::Import, taken},
        {"Club 2", Kind::Stage, {}},
        {"Logo.2", Kind::Import, {}},
        {"RecentLimit", Kind::Stage, taken}, // the Recent Items setting's own stream
        {" Logo", Kind::Import, {}},
        {"Delete", Kind::Stage, {}},
        {"-", Kind::Group, {}},
        {"", Kind::Group, QStringLiteral("Please enter a name.")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LibraryNames::refusal(QString::fromLatin1(c.name), c.kind), c.refused) << c.name;
    // The Imports menu's own captions read as imports there.
    for (const char *fixed : {"-", "delete"})
        EXPECT_EQ(LibraryNames::refusal(QString::fromLatin1(fixed), Kind::Import), sameImport) << fixed;
}
