// The Edit commands reach their handlers by menu item name.
#include "EditFixture.h"

#include "menus/CommandDispatch.h"

TEST_F(EditTest, EditCommandsAreBoundByItemName) {
    w->bindEditCommands();
    const QStringList names = {"EditUndo",       "EditRedo",       "EditCut",         "EditCopy",
                               "EditPaste",      "EditDelete",     "EditSelectAll",   "EditDeselectAll",
                               "EditResize",     "EditReverse",    "EditDefaultSize", "EditBringtoFront",
                               "EditSendtoBack", "AlignBottom",    "AlignTop",        "AlignLeft",
                               "AlignRight",     "LocktheRight",   "LocktheBottom",   "LockHorizontal",
                               "LockVertical",   "UnlockRight",    "UnlockBottom",    "UnlockHorizontal",
                               "UnlockVertical", "ScaletoStageDo", "ScaletoStageUndo"};
    for (const QString &n : names)
        EXPECT_TRUE(CommandDispatch::isBound(n)) << n.toStdString();
    // Rotate and Add Text are bound by the rotate dialog and the text palette.
    EXPECT_TRUE(CommandDispatch::isBound(QStringLiteral("EditRotate")));
    EXPECT_TRUE(CommandDispatch::isBound(QStringLiteral("EditAddText")));

    auto a = addItem(10, 10, 20, 20, "A");
    EXPECT_TRUE(CommandDispatch::run(QStringLiteral("EditSelectAll")));
    EXPECT_TRUE(a->selected);
}
