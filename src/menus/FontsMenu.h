#pragma once
// The hidden Fonts menu: one entry per installed font family, by its plain name, sorted.
#include <QString>
#include <QStringList>
#include <functional>

// The installed families, each once by its plain name: the font system tells apart families of
// the same name from different foundries ("C059 [urw]", "C059 [UKWN]"), which to the user are
// one font. Sorted without regard to case.
QStringList plainFontFamilies();
// The same for a given list of family names as the font system gives them.
QStringList plainFontFamilies(const QStringList &families);

// Fills the Fonts menu (emptying it first); choosing an entry calls onChoose with the family.
void fillFontsMenu(std::function<void(const QString &)> onChoose);
