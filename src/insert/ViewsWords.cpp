/*
 * Two constant tables tie the catalogue's text to the views. One gives the suffix that, added to
 * an item's name, forms the key of a view's picture; the other turns a views word into the set of
 * views to offer. The two lookups share no state and can be called in any order.
 */
#include "insert/ViewsWords.h"

namespace {
struct SuffixRow {
    View view;
    const char *suffix;
};
// Rows must keep the order of the View enum: viewSuffix indexes by the enum's value and does not
// check the view column.
constexpr SuffixRow kSuffixes[kViewCount] = {
    {View::Center, ""}, {View::L, "L"},       {View::R, "R"},           {View::LA, "LA"},
    {View::RA, "RA"},   {View::Back, "Back"}, {View::BackLA, "BackLA"}, {View::BackRA, "BackRA"},
};

struct WordRow {
    const char *word;
    // Flags go by position, so "just2more" offers Center, R and RA.
    ViewSet views; // Center, L, R, LA, RA, Back, BackLA, BackRA
};
// In the order the words are tested; the whole word must match, case and all.
constexpr WordRow kWords[] = {
    {"middle", {true, false, false, true, true, false, false, false}},
    {"middle+1back", {true, false, false, true, true, true, false, false}},
    {"front", {true, true, true, true, true, false, false, false}},
    {"front+1back", {true, true, true, true, true, true, false, false}},
    {"center+sides", {true, true, true, false, false, false, false, false}},
    {"justone", {true, false, false, false, false, false, false, false}},
    {"frontandback", {true, true, true, true, true, true, true, true}},
    {"justonemore", {true, false, false, false, true, false, false, false}},
    {"just2more", {true, false, true, false, true, false, false, false}},
    {"three+1", {true, true, true, false, false, true, false, false}},
};
} // namespace

QString viewSuffix(View v) {
    return QString::fromLatin1(kSuffixes[int(v)].suffix);
}

std::optional<ViewSet> viewsOfWord(const QString &viewsWord) {
    for (const WordRow &row : kWords)
        if (viewsWord == QLatin1String(row.word))
            return row.views;
    return std::nullopt;
}
