#pragma once
// The numbered symbols moved to the content layer, where the printed figures
// reach them too.
#include "content/figures/FigureText.h"
