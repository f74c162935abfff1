#include "plot/EditHooks.h"

namespace {
struct Table {
    EditHooks::StageReducer reducer;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void EditHooks::setStageReducer(StageReducer r) {
    table().reducer = std::move(r);
}

Picture EditHooks::reduceToStage(const Picture &picture) {
    return table().reducer(picture);
}
