#pragma once
// The printed intermediate-pile chapter's own section left as a print
// function (item 311) is declared with the girder-support sections.

#include "print/sections/substructure/GirderSupportPrint.h"
