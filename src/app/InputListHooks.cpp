/*
 * Stores the input-list hooks once and hands them out by reference.
 */
#include "app/InputListHooks.h"

#include <QString>

void InputListHooks::install(Hooks hooks) {
    installOnce<Hooks>();
    hookTable<Hooks>() = std::move(hooks);
}

const InputListHooks::Hooks &InputListHooks::hooks() {
    return hookTable<Hooks>();
}
