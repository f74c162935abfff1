#pragma once
// The hidden Fonts menu: one entry per installed font family, in the system's order.
#include <QString>
#include <functional>

// Fills the Fonts menu (emptying it first); choosing an entry calls onChoose with the family.
void fillFontsMenu(std::function<void(const QString &)> onChoose);
