/*
 * Passes each call on the library's menu entries to whichever functions were installed last, held
 * in two function-local statics. An empty function yields a neutral answer (null, false or an
 * empty list) instead of a call that would throw.
 */
#include "library/LibraryMenus.h"

namespace LibraryMenus {

namespace {
Shown &shown() {
    static Shown s;
    return s;
}

Chooser &chooser() {
    static Chooser c;
    return c;
}
} // namespace

void install(Shown s) {
    // Replaces the whole set: a member left empty in `s` goes back to its neutral answer.
    shown() = std::move(s);
}

MenuItem *menu(Entry kind) {
    return shown().menuOf ? shown().menuOf(kind) : nullptr;
}

bool built(Entry kind) {
    return shown().menuOf && shown().menuOf(kind) != nullptr;
}

bool has(Entry kind) {
    return shown().has && shown().has(kind);
}

bool insert(Entry kind, const QString &name) {
    return shown().insert && shown().insert(kind, name);
}

bool remove(Entry kind, const QString &name) {
    return shown().remove && shown().remove(kind, name);
}

QStringList captions(Entry kind) {
    return shown().captions ? shown().captions(kind) : QStringList();
}

QStringList itemTexts(Entry kind) {
    return shown().itemTexts ? shown().itemTexts(kind) : QStringList();
}

void setChooser(Chooser c) {
    chooser() = std::move(c);
}

bool choose(Entry kind, int index, const QString &name) {
    return chooser() ? chooser()(kind, index, name) : false;
}

} // namespace LibraryMenus
