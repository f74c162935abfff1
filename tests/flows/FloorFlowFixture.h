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

class FloorFlowFixture : public FlowFixture {
  protected:
    // The new floor's last sheet: Save keeps it in the library under `name`, else Don't Save.
    void answerSaveSheet(const QString &name) {
        savestage *save = shown<savestage>();
        ASSERT_NE(save, nullptr);
        if (name.isEmpty()) {
            save->PushButton2->click();
        } else {
            save->TextField1->setText(name);
            save->PushButton1->click();
        }
        settle();
    }

    // Stage > Create, "Top Center", `width` x `depth`, kept in the library under `name` or not.
    void createFloor(const char *width, const char *depth, const QString &name = {}) {
        ASSERT_TRUE(choose("StageCreate"));
        Linewindow *align = shown<Linewindow>();
        ASSERT_NE(align, nullptr);
        align->PushButton1->click();
        settle();
        editstage *size = shown<editstage>();
        ASSERT_NE(size, nullptr);
        size->TextField1->setText(QString::fromLatin1(width));
        size->TextField2->setText(QString::fromLatin1(depth));
        size->PushButton1->click();
        settle();
        answerSaveSheet(name);
        ASSERT_FALSE(stage().plot.floor.isNull());
    }

    // Stage > Import, `width` wide, "Top Center", the picture file `plan` chosen, kept out of the library.
    void importFloorFrom(const QString &plan, const QString &width) {
        ASSERT_TRUE(choose("StageImport"));
        stagespecs *specs = shown<stagespecs>();
        ASSERT_NE(specs, nullptr);
        specs->TextField1->setText(width);
        specs->PushButton1->click();
        settle();
        Linewindow *align = shown<Linewindow>();
        ASSERT_NE(align, nullptr);
        dialogs.openFiles = {plan};
        align->PushButton1->click();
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
