// The texts of the save-changes and revert prompts.
#include "document/DocumentPrompts.h"

#include <gtest/gtest.h>

TEST(Prompts, SaveChangesNamesTheDocument) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"Plan.bnx", "", "\"Plan\" before closing?"},      {" Plan.bnx", "", "\"Plan\" before closing?"},
        {"Plan.BNX", "", "\"Plan\" before closing?"},      {"Plan.kvq", "", "\"Plan.kvq\" before closing?"},
        {"a.bnx.old", "", "\"a.bnx\" before closing?"},    {".bnx", "", "\"\" before closing?"},
        {"\tPlan.kvq", "", "\"\tPlan.kvq\" before closing?"}, {"", "  Gig", "\"Gig\" before closing?"},
        {"", "", "\"Untitled\" before closing?"}};
    for (const auto &[file, plot, expected] : cases)
        EXPECT_EQ(saveitwindow::question(QString::fromUtf8(file), QString::fromUtf8(plot)), QString::fromUtf8(expected))
            << file;
}

TEST(Prompts, RevertNamesTheFileThePlotOrUntitled) {
    EXPECT_EQ(revertwin::naming(QStringLiteral("Plan.bnx"), QStringLiteral("Gig")), QStringLiteral("Plan.bnx?"));
    EXPECT_EQ(revertwin::naming(QString(), QStringLiteral(" Gig")), QStringLiteral(" Gig?"));
    EXPECT_EQ(revertwin::naming(QString(), QString()), QStringLiteral("Untitled?"));
}
