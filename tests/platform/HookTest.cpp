// A hook that nothing installed answers as the folder calling it expects (nothing happens, a
// default or the given fallback); an installed one gets the caller's arguments and answers.
#include "platform/Hook.h"

#include <QString>
#include <gtest/gtest.h>

namespace {
struct Referenced {
    QString &name; // no default: only the fallback can stand in for an answer
};

struct HookTable {
    Hook<void(int &)> bump;
    Hook<int(int, int)> add;
    Hook<QString(const QString &)> shout;
    Hook<Referenced()> named;
};
} // namespace

TEST(Hook, UnsetDoesNothingAndAnswersTheDefaultOrFallback) {
    const HookTable table;
    int n = 1;
    table.bump(n);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(table.add);
    EXPECT_EQ(table.add(2, 3), 0);
    EXPECT_EQ(table.add.orElse(-1, 2, 3), -1);
    EXPECT_TRUE(table.shout(QStringLiteral("x")).isNull());
    QString none = QStringLiteral("none");
    EXPECT_EQ(&table.named.orElse(Referenced{none}).name, &none);
}

TEST(Hook, InstalledGetsTheArgumentsAndAnswers) {
    HookTable table;
    QString kept = QStringLiteral("kept");
    table.bump = [](int &v) { ++v; };
    table.add = [](int a, int b) { return a + b; };
    table.shout = [](const QString &s) { return s.toUpper(); };
    table.named = [&kept] { return Referenced{kept}; };
    int n = 1;
    table.bump(n);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(table.add);
    EXPECT_EQ(table.add(2, 3), 5);
    EXPECT_EQ(table.add.orElse(-1, 2, 3), 5);
    EXPECT_EQ(table.shout(QStringLiteral("hey")), QStringLiteral("HEY"));
    QString none;
    EXPECT_EQ(&table.named.orElse(Referenced{none}).name, &kept);
}

TEST(Hook, OneTableOfATypeServesEveryCaller) {
    hookTable<HookTable>().add = [](int a, int b) { return a * b; };
    const HookTable &seen = hookTable<HookTable>();
    EXPECT_EQ(seen.add(4, 5), 20);
    hookTable<HookTable>() = HookTable();
    EXPECT_FALSE(hookTable<HookTable>().add);
}
