#include "app/InputListHooks.h"

#include <QString>

void InputListHooks::install(Hooks hooks) {
    hookTable<Hooks>() = std::move(hooks);
}

const InputListHooks::Hooks &InputListHooks::hooks() {
    return hookTable<Hooks>();
}
