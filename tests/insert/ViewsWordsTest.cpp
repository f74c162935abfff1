// The views words and the badge dictionaries, without windows.
#include "insert/ViewsWords.h"
#include "insert/BadgeDictionaries.h"

#include <gtest/gtest.h>

namespace {
// Letters of the views shown, in View order: C L R la ra B bl br.
std::string shown(const ViewSet &s) {
    // Indexed by the same i as the set, so the names must stand in View's order and there must be
    // one for each view; with a view added and no name here, the loop would read past the end.
    static const char *const names[] = {"C", "L", "R", "LA", "RA", "Back", "BackLA", "BackRA"};
    std::string out;
    for (int i = 0; i < kViewCount; ++i)
        if (s[std::size_t(i)])
            out += std::string(out.empty() ? "" : " ") + names[i];
    return out;
}
} // namespace

TEST(ViewsWords, EachWordShowsItsViews) {
    // "+1back" adds the plain back view only, without its two angled ones, which come with
    // "frontandback" alone. "middle" leaves out the plain sides L and R, while "center+sides"
    // leaves out the angled ones.
    const std::pair<const char *, const char *> cases[] = {
        {"middle", "C LA RA"},
        {"middle+1back", "C LA RA Back"},
        {"front", "C L R LA RA"},
        {"front+1back", "C L R LA RA Back"},
        {"center+sides", "C L R"},
        {"justone", "C"},
        {"frontandback", "C L R LA RA Back BackLA BackRA"},
        {"justonemore", "C RA"},
        {"just2more", "C R RA"},
        {"three+1", "C L R Back"},
    };
    for (const auto &[word, views] : cases) {
        const auto set = viewsOfWord(QString::fromLatin1(word));
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(set.has_value()) << word;
        EXPECT_EQ(shown(*set), views) << word;
    }
}

TEST(ViewsWords, OnlyTheWholeWordInItsOwnCaseMatches) {
    // Near misses of real words: wrong case, a trailing space, a cut word, a lengthened word and a
    // mere part of one. The empty word gives no set either, not an empty set.
    for (const char *w : {"", "Front", "front ", "frontand", "justone+", "back"})
        EXPECT_FALSE(viewsOfWord(QString::fromLatin1(w)).has_value()) << w;
}

TEST(ViewsWords, Suffixes) {
    // The centre view adds nothing, so its label is the plain item name.
    EXPECT_EQ(viewSuffix(View::Center), QString());
    EXPECT_EQ(viewSuffix(View::LA), QStringLiteral("LA"));
    EXPECT_EQ(viewSuffix(View::BackRA), QStringLiteral("BackRA"));
}

TEST(BadgeDictionaries, NumberWords) {
    // Tens and units are joined without a hyphen or space, as the picture files are named. Outside
    // 1 to 99 the word is empty.
    const std::pair<int, const char *> cases[] = {
        {1, "one"},           {14, "fourteen"}, {19, "nineteen"},   {20, "twenty"}, {40, "forty"},
        {73, "seventythree"}, {90, "ninety"},   {99, "ninetynine"}, {0, ""},        {100, ""}};
    for (const auto &[n, word] : cases)
        EXPECT_EQ(numberWord(n), QString::fromLatin1(word)) << n;
}

TEST(BadgeDictionaries, FillHoldsEveryKeyWithItsFile) {
    // Records each file that fill() asks for. The loader is passed in, so the key and file rules
    // are tested without picture files.
    QStringList asked;
    BadgeDictionaries b;
    b.fill([&](const QString &file) {
        asked << file;
        QImage img(2, 2, QImage::Format_RGB32);
        img.fill(QColor(asked.size() % 256, 0, 0));
        // Stands for one picture that could not be loaded; the counts below must not drop because
        // of it.
        return file == QLatin1String("ZX.png") ? Picture() : Picture(img);
    });
    EXPECT_EQ(b.dic_n.count(), 198);
    EXPECT_EQ(b.dic_x.count(), 24);
    EXPECT_EQ(b.A_Letter.count(), 52);
    // One request for each key: 198 + 24 + 52 = 274.
    EXPECT_EQ(asked.size(), 274);
    EXPECT_EQ(asked.removeDuplicates(), 0); // each badge picture under exactly one key

    // A mix file has both the word and the digits, a plain number the word alone, an open number
    // its key unchanged. D differs only in its closed form; DX follows the rule.
    const std::pair<const char *, const char *> files[] = {
        {"1", "one.png"},
        {"73", "seventythree.png"},
        {"open99", "open99.png"},
        {"12w", "twelve12.png"},
        {"24w", "twentyfour24.png"},
        {"D", "Drum.png"},
        {"DX", "DX.png"},
        {"X", "X.png"},
    };
    for (const auto &[key, file] : files) {
        const QString k = QString::fromLatin1(key);
        // The order of the tests matters: "12w" starts with a digit and would otherwise count as a
        // number, and "open99" starts with a letter, so it has to be kept out of the letter
        // branch.
        const QString f = k.endsWith(QLatin1Char('w'))                                 ? mixBadgeFile(k)
                          : k.at(0).isLetter() && !k.startsWith(QLatin1String("open")) ? letterBadgeFile(k)
                                                                                       : numberBadgeFile(k);
        EXPECT_EQ(f, QString::fromLatin1(file)) << key;
    }
    EXPECT_EQ(b.dic_n.keys().first(), QStringLiteral("1"));
    EXPECT_EQ(b.dic_n.keys().last(), QStringLiteral("open99"));
    EXPECT_EQ(b.A_Letter.keys().mid(0, 4), (QStringList{"A", "AX", "B", "BX"}));

    // Keys compare without case; nothing outside the ranges; a file that failed leaves null.
    EXPECT_TRUE(b.A_Letter.lookup(QStringLiteral("a")).has_value());
    EXPECT_TRUE(b.A_Letter.lookup(QStringLiteral("bx")).has_value());
    // Keys have no leading zero, so "05" is not another spelling of 5.
    for (const char *absent : {"0", "05", "100", "open0", "open100"})
        EXPECT_FALSE(b.dic_n.lookup(QString::fromLatin1(absent)).has_value()) << absent;
    // A mix is found only with its "w", which keeps it apart from the ordinary number 7.
    for (const char *absent : {"25w", "0w", "7"})
        EXPECT_FALSE(b.dic_x.lookup(QString::fromLatin1(absent)).has_value()) << absent;
    EXPECT_FALSE(b.A_Letter.lookup(QStringLiteral("1")).has_value());
    // The key is present although its picture is null, so finding a key does not prove that there
    // is a picture to draw.
    ASSERT_TRUE(b.A_Letter.lookup(QStringLiteral("ZX")).has_value());
    EXPECT_TRUE(b.A_Letter.lookup(QStringLiteral("ZX"))->isNull());
}
