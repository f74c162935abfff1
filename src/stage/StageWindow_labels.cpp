// The plot's title as a text note.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "plot/TextStyle.h"

// The title is a text block at its own size, wrapped within the text area's 535 pixels, laid
// out by the one layout every text block has, so print and export draw the same lines.
void StageWindow::WriteName() {
    constexpr int kTitleWidth = 535;
    TextArea1->setPlainText(plot.nameOnStage);
    const TextStyle style = TextStyle::of(TextArea1->fontFamily(), TextArea1->fontPointSize(),
                                          TextArea1->fontWeight() >= QFont::Bold, TextArea1->textColor(), 1);
    auto note = std::make_shared<instrument>();
    note->left = 12;
    note->top = Canvas1->height() - G.band_height - 24;
    note->note = true;
    note->message = plot.nameOnStage;
    note->nom = plot.nameOnStage.left(12) + QStringLiteral("...");
    note->fontname = TextArea1->fontFamily();
    note->notesize = toInt32(TextArea1->fontPointSize());
    note->notebold = TextArea1->fontWeight() >= QFont::Bold;
    note->lined = 1;
    note->notecolor = TextArea1->textColor();
    note->p = TextBlockLayout(plot.nameOnStage, style, kTitleWidth).picture();
    note->width = note->p.width();
    note->height = note->p.height();
    Plot::current().items.push_back(note);
    Canvas1->update();
    if (App *app = App::instance(); app && app->FileName.isEmpty()) {
        QString title = plot.nameOnStage;
        while (!title.isEmpty() && title.front().isSpace())
            title.remove(0, 1);
        setPlotTitle(title);
    }
}
