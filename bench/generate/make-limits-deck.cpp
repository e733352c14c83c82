// Writes bench/limits-deck.pzs: the long deck widened to everything the
// project file and its screens admit (see DeckProjects.h), the case that
// shows whether a calculation ends in bounded time.
//
//   make-limits-deck <folder with Wx4Buzai1.dat> <output file>

#include "bench/generate/DeckProjects.h"

int main(int argc, char** argv) { return writeDeckProject(argc, argv, "make-limits-deck", makeLimitsDeck); }
