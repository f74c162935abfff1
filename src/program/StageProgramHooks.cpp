/*
 * Each callback looks up App::instance() afresh when called, so one installation serves successive
 * application objects. With none, the yes-or-no queries give false, the document is empty, no
 * imports are found and the setters do nothing.
 */
#include "program/StageProgramHooks.h"

#include "app/App.h"
#include "platform/VirtualVolume.h"
#include "stage/ProgramHooks.h"

#include <algorithm>

void installStageProgramHooks() {
    ProgramHooks::Hooks h;
    h.running = [] { return App::instance() != nullptr; };
    h.stairsFollowStage = [] { return App::instance() && App::instance()->L2S; };
    h.setStairsFollowStage = [](bool follow) {
        if (App *app = App::instance())
            app->L2S = follow;
    };
    h.closingPlot = [] { return App::instance() && App::instance()->closing; };
    h.setClosingPlot = [](bool closing) {
        if (App *app = App::instance())
            app->closing = closing;
    };
    h.goesOnAfterClose = [] {
        const App *app = App::instance();
        return app && (app->revert || app->close_me);
    };
    h.readingDocument = [] { return App::instance() && App::instance()->readingDocument; };
    h.document = [] {
        // Static, so a Document that refers to this name instead of copying it stays valid after
        // the return.
        static QString noDocument;
        App *app = App::instance();
        return app ? PlotExport::Document{app->document.fileName(), app->document.path()}
                   : PlotExport::Document{noDocument, QString()};
    };
    h.forgetDocument = [] {
        if (App *app = App::instance()) {
            app->document.dropFile();
            app->saved = false;
            app->vv.reset();
        }
    };
    h.importsOf = [](const QString &label) {
        std::vector<Picture> found;
        if (const App *app = App::instance()) {
            // The shorter list sets the bound, so a name without its picture is never looked up.
            // With 4 names and 3 pictures, last is 3 and entries 1 and 2 are compared; entry 0 is
            // skipped. Names repeated in any letter case each add their picture, in list order.
            const qsizetype last = std::min<qsizetype>(app->impname.size(), qsizetype(app->imports.size()));
            for (qsizetype k = 1; k < last; ++k)
                if (app->impname.at(k).compare(label, Qt::CaseInsensitive) == 0)
                    found.push_back(app->imports[std::size_t(k)]);
        }
        return found;
    };
    ProgramHooks::install(std::move(h));
}
