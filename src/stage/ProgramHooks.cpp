#include "stage/ProgramHooks.h"

#include <utility>

namespace ProgramHooks {
namespace {
Hooks &store() {
    static Hooks h;
    return h;
}

template <typename R, typename... Args>
R ask(const std::function<R(Args...)> &hook, R otherwise, Args... args) {
    return hook ? hook(std::forward<Args>(args)...) : otherwise;
}
} // namespace

void install(Hooks hooks) { store() = std::move(hooks); }

bool running() { return ask(store().running, false); }
bool stairsFollowStage() { return ask(store().stairsFollowStage, false); }
void setStairsFollowStage(bool follow) {
    if (store().setStairsFollowStage)
        store().setStairsFollowStage(follow);
}
bool closingPlot() { return ask(store().closingPlot, false); }
void setClosingPlot(bool closing) {
    if (store().setClosingPlot)
        store().setClosingPlot(closing);
}
bool goesOnAfterClose() { return ask(store().goesOnAfterClose, false); }

PlotExport::Document document() {
    // Without the program the export names a file that no document keeps.
    static QString noDocument;
    return store().document ? store().document() : PlotExport::Document{noDocument, QString()};
}
void forgetDocument() {
    if (store().forgetDocument)
        store().forgetDocument();
}
std::vector<Picture> importsOf(const QString &label) {
    return store().importsOf ? store().importsOf(label) : std::vector<Picture>();
}
} // namespace ProgramHooks
