#pragma once
// Inserting a catalogue item: arming it for the placing click and setting up the load-in
// palette's view buttons for its views word.
#include "app/PendingInsert.h"
#include "platform/Picture.h"

#include <QString>

class Document;
class LoadInWindow;

namespace ArmItem {

// Arms an item on `document`: its front picture, white drawn transparent, goes into the view
// dictionary under the label and becomes the pending picture, the label the pending name.
void arm(Document &document, const Picture &pic, const QString &label, const QString &viewsWord,
         Armed kind = Armed::Item);
// The palette shows exactly the views the word names and selects the front view.
void showViews(LoadInWindow &palette, const QString &viewsWord);

} // namespace ArmItem
