#pragma once
// The heavy projects of the benchmarks, filled into the design records by the
// project-file writer's own path (see bench/README.md).

class ProjectDocument;

// Six girders, five piles, two spans of 28 m, every live-load kind in both
// directions and the input of all nine checks (bench/long-deck.pzs).
bool makeLongDeck(ProjectDocument& doc);
// The long deck at the limits the files and screens admit: ten girders 7 m
// apart, ten piles, spans of 30 m, loading ranges over the whole deck for
// every kind and direction, ten free loads per check, five members per
// list, six truck axles and forty soil layers (bench/limits-deck.pzs).
bool makeLimitsDeck(ProjectDocument& doc);

// The generators' command line: <catalogue folder> <output file>. The
// catalogue folder is also the program folder, so that no default-value
// file of the machine leaks into the project.
int writeDeckProject(int argc, char** argv, const char* tool, bool (*make)(ProjectDocument&));
