#include "insert/ArmItem.h"

#include "app/Document.h"
#include "catalogue/ViewDictionary.h"
#include "insert/LoadInWindow.h"
#include "insert/ViewsWords.h"
#include "platform/Dispatch.h"

#include <QCheckBox>
#include <QRadioButton>

// Arms an item: its front picture, white drawn transparent, goes into the view dictionary
// under the label and becomes the pending picture, the label the pending name, replacing
// whatever was armed before (a monitor comes with the palette's monitor-mix set-up, any
// other item without it); the palette offers the item's views (selecting the front view
// arms it) and its "Leave on Dock" starts clear.
void ArmItem::arm(Document &document, const Picture &pic, const QString &label, const QString &viewsWord,
                  Armed kind) {
    ViewDictionary &dict = *notNil(ViewDictionary::inUse(), "the view dictionary");
    Picture front = pic;
    front.setTransparent(1);
    dict.set(label, front);
    LoadInWindow &palette = LoadInWindow::instance(document);
    palette.document.pending.arm(kind, front, label);
    showViews(palette, viewsWord);
    palette.show();
    palette.CheckLeave->setChecked(false);
}

// Shows exactly the views the word names and selects the front view; a word that is none
// of the known ones leaves the buttons as they were and selects nothing.
void ArmItem::showViews(LoadInWindow &palette, const QString &viewsWord) {
    if (const std::optional<ViewSet> views = viewsOfWord(viewsWord)) {
        for (View v :
             {View::R, View::RA, View::Center, View::LA, View::L, View::Back, View::BackLA, View::BackRA})
            palette.viewButton(v)->setVisible((*views)[std::size_t(v)]);
        palette.refreshViewButtons();
        palette.select(palette.ButtonCenter);
    }
    palette.repaint();
}
