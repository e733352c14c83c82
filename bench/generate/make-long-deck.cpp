// Writes bench/long-deck.pzs, the heavy project of the benchmarks: a deck of
// six girders 3 m apart (five floor spans) on five piles between them (1.5 m
// overhangs, four support spans of 3 m), 60 m long (overhangs 2 m, two spans
// of 28 m), with every live-load kind in both directions enabled for checks 0
// to 3, five arbitrary loads of every type per check, and the input every
// check below the deck asks for (members, allowables, dead loads, soil,
// bearing, pile, bracing, ties, bolts), so that the calculate command
// calculates all nine checks. SI units.
//
//   make-long-deck <folder with Wx4Buzai1.dat> <output file>

#include "bench/generate/DeckProjects.h"

int main(int argc, char** argv) { return writeDeckProject(argc, argv, "make-long-deck", makeLongDeck); }
