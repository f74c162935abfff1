#pragma once
// Alt pressed on its own closes an open menu. While a screen reader listens, Qt hands every key
// to the reader first and delivers it once the reader has answered: the Alt of Alt and a letter
// can then arrive after the letter has opened its menu, which closes again at once (about one
// time in two, and nearly always while the reader is busy). An Alt pressed before the menu opened
// is let go; one pressed while it is open still closes it.
namespace LateAltKey {
// Installs the filter once, on the application.
void install();
} // namespace LateAltKey
