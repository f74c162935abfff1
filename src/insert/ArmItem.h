#pragma once
// Inserting a catalogue item: arming it for the placing click and setting up the load-in
// palette's view buttons for its views word.
#include "app/PendingInsert.h"
#include "platform/Picture.h"

#include <QString>

namespace ArmItem {

// Arms an item: its front picture, white drawn transparent, goes into the view dictionary
// under the label and becomes the pending picture, the label the pending name.
void arm(const Picture &pic, const QString &label, const QString &viewsWord, Armed kind = Armed::Item);
// The palette shows exactly the views the word names and selects the front view.
void showViews(const QString &viewsWord);

} // namespace ArmItem
