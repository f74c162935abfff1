// The application object: the one instance, its initial state and the view-loading threads.
// Making it with its commands bound is the program's (Program::create_app).
#include "app/App.h"

#include "catalogue/ViewDictionary.h"
#include "catalogue/ViewLoader.h"
#include "platform/Dispatch.h"
#include "platform/VirtualVolume.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
App *g_app = nullptr;
} // namespace

App *App::instance() {
    return g_app;
}

App &theApp() {
    return *notNil(App::instance(), "the application object does not exist");
}

// Registers itself at once, so instance() and theApp() work from here on; an App made later takes
// the place over.
App::App(Document &open) : document(open) {
    g_app = this;
}

App::~App() {
    // The loader works on the dictionary by reference, so it is stopped and destroyed before the
    // dictionary is taken out of use.
    stopLoading();
    if (ViewDictionary::inUse() == dictionary_.get())
        ViewDictionary::setInUse(nullptr);
    // If another App has registered since, its pointer stays.
    if (g_app == this)
        g_app = nullptr;
}

void App::makeViewDictionary() {
    dictionary_ = std::make_unique<ViewDictionary>();
    ViewDictionary::setInUse(dictionary_.get());
}

void App::startLoading() {
    ViewDictionary *dictionary = ViewDictionary::inUse();
    // Without a dictionary in use, this returns with nothing recorded, so a later call can still
    // start the loader.
    if (!dictionary || loader_ || loadingStopped_)
        return;
    loader_ = std::make_unique<ViewLoader>(*dictionary);
    loader_->start();
}

void App::stopLoading() {
    // Nothing here clears this again, so even a stop before any start rules out loading for this
    // object.
    loadingStopped_ = true;
    if (loader_)
        loader_->stop();
    loader_.reset();
}
