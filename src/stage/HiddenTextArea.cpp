#include "stage/HiddenTextArea.h"

#include "platform/AccessibleQuiet.h"

#include <utility>

QTextEdit *HiddenTextArea::get() {
    if (make_) {
        const AccessibleQuiet quiet(AccessibleQuiet::Everything); // never seen: a reader is not told it shows
        area_ = std::exchange(make_, nullptr)();
    }
    return area_;
}
