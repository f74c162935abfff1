/*
 * Passes each question or order from the stage to a single shared table of hooks, looked up afresh
 * on every call, which install fills.
 */
#include "stage/ProgramHooks.h"

#include <utility>

namespace ProgramHooks {
namespace {
const Hooks &hooks() {
    return hookTable<Hooks>();
}
} // namespace

// Replaces the whole table at once, so a hook left unset in h is unset afterwards too.
void install(Hooks h) {
    installOnce<Hooks>();
    hookTable<Hooks>() = std::move(h);
}

bool running() {
    return hooks().running();
}
bool stairsFollowStage() {
    return hooks().stairsFollowStage();
}
void setStairsFollowStage(bool follow) {
    hooks().setStairsFollowStage(follow);
}
bool closingPlot() {
    return hooks().closingPlot();
}
void setClosingPlot(bool closing) {
    hooks().setClosingPlot(closing);
}
bool goesOnAfterClose() {
    return hooks().goesOnAfterClose();
}
bool readingDocument() {
    return hooks().readingDocument();
}

PlotExport::Document document() {
    // Without the program the export names a file that no document keeps.
    static QString noDocument;
    // The fallback is built on every call, even when the hook answers; noDocument is static, so it
    // outlives any Document made from it.
    return hooks().document.orElse(PlotExport::Document{noDocument, QString()});
}
void forgetDocument() {
    hooks().forgetDocument();
}
std::vector<Picture> importsOf(const QString &label) {
    return hooks().importsOf(label);
}
} // namespace ProgramHooks
