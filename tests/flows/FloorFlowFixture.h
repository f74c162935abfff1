#pragma once
// The whole program with a stage floor laid as a user lays it: Stage > Create and Import through
// their sheets, and File > New letting a changed plot go.
#include "FlowFixture.h"

#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class FloorFlowFixture : public FlowFixture {
  protected:
    // The new floor's last sheet: Save keeps it in the library under `name`, else Don't Save.
    void answerSaveSheet(const QString &name) {
        StageSaveSheet *save = shown<StageSaveSheet>();
        ASSERT_NE(save, nullptr);
        if (name.isEmpty()) {
            save->rejectButton->click();
        } else {
            save->nameField->setText(name);
            save->acceptButton->click();
        }
        settle();
    }

    // Stage > Create, "Top Center" (or in the middle), `width` x `depth`, kept in the library
    // under `name` or not.
    void createFloor(const char *width, const char *depth, const QString &name = {},
                     bool inTheMiddle = false) {
        ASSERT_TRUE(choose("StageCreate"));
        StageAlignSheet *align = shown<StageAlignSheet>();
        ASSERT_NE(align, nullptr);
        if (inTheMiddle)
            align->buttonmiddle->click();
        align->acceptButton->click();
        settle();
        StageSizeSheet *size = shown<StageSizeSheet>();
        ASSERT_NE(size, nullptr);
        size->widthField->setText(QString::fromLatin1(width));
        size->depthField->setText(QString::fromLatin1(depth));
        size->acceptButton->click();
        settle();
        answerSaveSheet(name);
        ASSERT_FALSE(stage().plot.floor.isNull());
    }

    // Stage > Import, `width` wide, "Top Center", the picture file `plan` chosen, kept out of the library.
    void importFloorFrom(const QString &plan, const QString &width) {
        ASSERT_TRUE(choose("StageImport"));
        StageImportSheet *specs = shown<StageImportSheet>();
        ASSERT_NE(specs, nullptr);
        specs->widthField->setText(width);
        specs->acceptButton->click();
        settle();
        StageAlignSheet *align = shown<StageAlignSheet>();
        ASSERT_NE(align, nullptr);
        dialogs.openFiles = {plan};
        align->acceptButton->click();
        settle();
        answerSaveSheet({});
        ASSERT_FALSE(stage().plot.floor.isNull());
    }

    // File > New, a changed plot let go.
    void newPlot() {
        dialogs.answers = {DontSave};
        ASSERT_TRUE(choose("FileNew"));
        dialogs.answers.clear();
    }

    ScriptedDialogs dialogs;
};
