#include "plot/EditHooks.h"

namespace {
EditHooks::StageReducer &reducer() {
    static EditHooks::StageReducer r;
    return r;
}
} // namespace

void EditHooks::setStageReducer(StageReducer r) {
    reducer() = std::move(r);
}

Picture EditHooks::reduceToStage(const Picture &picture) {
    const StageReducer &r = reducer();
    return r ? r(picture) : Picture();
}
