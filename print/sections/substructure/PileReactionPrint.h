#pragma once
// The printed intermediate-pile chapter's own sections (items 300, 312 and 351
// to 353) are declared with the girder-support sections they
// share steps with.

#include "print/sections/substructure/GirderSupportPrint.h"
