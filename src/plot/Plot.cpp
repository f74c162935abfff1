#include "plot/Plot.h"

Plot &Plot::current() {
    static Plot plot;
    return plot;
}
