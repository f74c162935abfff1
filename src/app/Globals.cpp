/*
 * Defines the one shared state object declared in the header.
 */
#include "app/Globals.h"

Globals G;
