// A window that shows a prompt from its own handler stays alive while the prompt waits: its
// buttons are still reachable (an accessibility client presses them under a window-modal box),
// and a close pressed meanwhile takes the window only once the handler that asked has returned.
// The prompts here are the real message boxes, with their own event loops.
#include "LibraryFixture.h"
#include "dialogs/GroupSaveSheet.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportRenameDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "palettes/TextPalette.h"
#include "platform/CanvasControl.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using PromptOverWindowTest = LibraryFixture;

namespace {

// Presses a control as a screen reader, switch access or voice control does.
void pressByAccessibility(QWidget *control) {
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
    ASSERT_TRUE(reader && reader->actionInterface()) << control->objectName().toStdString();
    reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

QMessageBox *openMessageBox() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// The window a case opens, the control that makes it prompt, and the one that closes it.
struct Opened {
    QWidget *window = nullptr;
    QWidget *prompting = nullptr;
    QWidget *closing = nullptr;
};

struct Case {
    const char *what;
    const char *message; // the prompt's text
    std::function<Opened(PromptOverWindowTest &)> open;
};

} // namespace

class PromptOverWindow : public PromptOverWindowTest, public ::testing::WithParamInterface<Case> {
  public:
    // Stage > Create, OK on the alignment: the size sheet.
    StageSizeSheet *sizeSheet() {
        stage();
        trigger("StageCreate");
        StageAlignSheet *align = window<StageAlignSheet>();
        EXPECT_TRUE(align);
        if (align)
            align->acceptButton->click();
        QApplication::processEvents();
        return window<StageSizeSheet>();
    }
    Opened stageSave() {
        StageSizeSheet *size = sizeSheet();
        if (!size)
            return {};
        size->widthField->setText(QStringLiteral("20"));
        size->depthField->setText(QStringLiteral("12"));
        size->acceptButton->click();
        QApplication::processEvents();
        StageSaveSheet *sheet = window<StageSaveSheet>();
        if (!sheet)
            return {};
        return {sheet, sheet->acceptButton, sheet->rejectButton};
    }
    Opened stageSize() {
        StageSizeSheet *size = sizeSheet();
        if (!size)
            return {};
        size->widthField->clear();
        size->depthField->clear();
        return {size, size->acceptButton, size->rejectButton};
    }
    Opened groupSave() {
        stage();
        Plot::current().items = {selectedItem()};
        EXPECT_TRUE(CommandDispatch::run("CustomSaveGroup"));
        GroupSaveSheet *sheet = window<GroupSaveSheet>();
        if (!sheet)
            return {};
        return {sheet, sheet->acceptButton, sheet->rejectButton};
    }
    Opened stageImport() {
        stage();
        trigger("StageImport");
        StageImportSheet *sheet = window<StageImportSheet>();
        if (!sheet)
            return {};
        sheet->widthField->clear();
        return {sheet, sheet->acceptButton, sheet->rejectButton};
    }
    Opened importRename() {
        stage();
        ScriptedDialogs dialogs; // the files chosen; gone before the prompt
        for (const char *file : {"Kick.png", "kick.png"}) {
            dialogs.openFiles = {imageFile(QString::fromLatin1(file), 30, 30)};
            EXPECT_TRUE(CommandDispatch::run("FileImport"));
            ImportDialog *ask = window<ImportDialog>();
            if (!ask)
                return {};
            ask->acceptButton->click();
            QApplication::processEvents();
        }
        ImportRenameDialog *rename = window<ImportRenameDialog>();
        if (!rename)
            return {};
        rename->nameField->setText(QStringLiteral("KICK"));
        return {rename, rename->acceptButton, rename->rejectButton};
    }
    Opened textPalette() {
        stage();
        trigger("windowText");
        TextPalette *palette = TextPalette::existing();
        if (!palette)
            return {};
        palette->CheckStyle->setChecked(false);
        palette->CheckText->setChecked(false);
        return {palette, palette->canedit, palette->closeButton};
    }
};

// Each window with the pattern: it prompts from its own handler, and the control that closes it
// is pressed while the prompt is open. The window stays until the prompt is answered and the
// handler is done, and then it goes.
TEST_P(PromptOverWindow, AWindowClosedUnderItsOwnPromptGoesAfterTheHandler) {
    const Case &c = GetParam();
    const Opened opened = c.open(*this);
    ASSERT_TRUE(opened.window && opened.prompting && opened.closing);
    const QPointer<QWidget> window = opened.window;
    auto *closing = qobject_cast<QAbstractButton *>(opened.closing);
    ASSERT_TRUE(closing);
    bool closePressed = false;
    QObject::connect(closing, &QAbstractButton::clicked, closing, [&closePressed] { closePressed = true; });
    // Presses come as a reader's presses do, a moment later; the steps below follow the prompt's
    // own loop: the window's close pressed while the prompt waits, a few turns of that loop, and
    // then the prompt answered.
    enum class Step { WaitForPrompt, WaitForClose, Answer, Done } step = Step::WaitForPrompt;
    QString prompt;
    bool keptWhilePrompting = false;
    int turns = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        QMessageBox *box = openMessageBox();
        switch (step) {
        case Step::WaitForPrompt:
            if (!box)
                return;
            prompt = box->text();
            pressByAccessibility(closing);
            step = Step::WaitForClose;
            return;
        case Step::WaitForClose:
            if (closePressed && ++turns > 5)
                step = Step::Answer;
            return;
        case Step::Answer:
            keptWhilePrompting = window && box;
            if (box)
                pressByAccessibility(box->button(QMessageBox::Ok));
            step = Step::Done;
            return;
        case Step::Done:
            return;
        }
    });
    ticks.start();
    pressByAccessibility(opened.prompting);
    EXPECT_TRUE(QTest::qWaitFor([&] { return step == Step::Done && !openMessageBox(); }, 5000));
    ticks.stop();
    EXPECT_EQ(prompt, QString::fromLatin1(c.message));
    EXPECT_TRUE(keptWhilePrompting);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the close pressed meanwhile is done once the handler returned";
    EXPECT_FALSE(openMessageBox());
}

namespace {
template <Opened (PromptOverWindow::*open)()> Opened opening(PromptOverWindowTest &t) {
    return (static_cast<PromptOverWindow &>(t).*open)();
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Windows, PromptOverWindow,
    ::testing::Values(
        Case{"StageSave", "Please enter a name for the stage.", opening<&PromptOverWindow::stageSave>},
        Case{"StageSize", "Please enter dimensions for stage width and depth.",
             opening<&PromptOverWindow::stageSize>},
        Case{"GroupSave", "Please enter a name to save this group as.",
             opening<&PromptOverWindow::groupSave>},
        Case{"StageImport", "Please enter the desired width.", opening<&PromptOverWindow::stageImport>},
        Case{"ImportRename", "That name is already in the 'Imports' menu. Please use a different name.",
             opening<&PromptOverWindow::importRename>},
        Case{"TextPalette", "Please select one text block to edit.",
             opening<&PromptOverWindow::textPalette>}),
    [](const ::testing::TestParamInfo<Case> &named) { return std::string(named.param.what); });
