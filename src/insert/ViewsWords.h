#pragma once
// The eight views of a catalogue item and the views words that name which of them an
// insert offers. The table is the whole of the rule: ArmItem::showViews shows exactly the views of
// the word's row.
#include <QString>
#include <array>
#include <optional>

enum class View { Center, L, R, LA, RA, Back, BackLA, BackRA };
constexpr int kViewCount = 8;

// The key suffix of a view in the view dictionary ("" for the front view).
QString viewSuffix(View v);

// The views a word offers, indexed by View; nullopt for a word that is none of the ten.
using ViewSet = std::array<bool, kViewCount>;
std::optional<ViewSet> viewsOfWord(const QString &viewsWord);
