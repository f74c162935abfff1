#include "plot/EditHooks.h"

#include <optional>

namespace {
struct Table {
    EditHooks::StageReducer reducer;
    std::optional<EditHooks::StageReducer> standIn;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void EditHooks::installStageReducer(StageReducer r) {
    installOnce<StageReducer>();
    table().reducer = std::move(r);
}

void EditHooks::standInForStageReducer(StageReducer r) {
    table().standIn = std::move(r);
}

void EditHooks::dropStageReducerStandIn() {
    table().standIn.reset();
}

Picture EditHooks::reduceToStage(const Picture &picture) {
    const Table &t = table();
    return t.standIn ? (*t.standIn)(picture) : t.reducer(picture);
}
