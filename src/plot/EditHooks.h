#pragma once
// What the editing commands need of the load-in palette, which is built on top of the
// stage: its reduction of a picture to stage scale. The palette registers it when the
// insert commands are set up; without it Scale to Stage > Do reduces nothing.
#include "platform/Hook.h"
#include "platform/Picture.h"

namespace EditHooks {

// The palette's reduced copy of a picture (its do_sts, handed back rather than armed for
// placing while the stage asks for the copy back). Installed once, as the program starts.
using StageReducer = Hook<Picture(const Picture &)>;
void installStageReducer(StageReducer reducer);
// For tests: `reducer` (an empty one reduces nothing) answers in place of the installed one
// until the stand-in is dropped.
void standInForStageReducer(StageReducer reducer);
void dropStageReducerStandIn();
// The reduced copy, or a null Picture while no reducer is registered.
Picture reduceToStage(const Picture &picture);

} // namespace EditHooks
