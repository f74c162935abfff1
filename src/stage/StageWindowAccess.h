#pragma once
// Hands the rest of the program its way to the stage window: StageView's access (the open
// window, a new one) and its release at the program's end. The program calls it as it starts, so
// the window's code is part of every program that opens one. A window made shows `shown`.
class Document;

void installStageWindowAccess(Document &shown);
