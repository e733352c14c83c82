#pragma once
// Pieces the project generators share (tools/make-examples.cpp and
// bench/generate/make-long-deck.cpp): members taken from the catalogue as the
// member screens store them, self weights, soil layers and piles, and the
// cranes, allowables and dead loads both SI projects use.

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "platform/Text.h"

#include <cstdio>

namespace halvane::examples {

// The catalogue line of shape `shapeType`, H x B (false, said on stderr,
// when the catalogue has none).
bool findCatalogueLine(const ProjectDocument& doc, int shapeType, double h, double b, SMemberSection& out);

// Member `index` of check `check` as its members screen stores `line` picked
// there (the screens differ: see StoredCatalogMember).
void placeMember(const ProjectDocument& doc, int check, int index, const SMemberSection& line);

// A 50 t crawler crane in SI units.
void setSiCrawlerCrane(SCrawlerCrane& cc);

// A 25 t rough-terrain crane on two axles in SI units.
void setSiTruckCrane(STruckCrane& tc);

// Allowable stresses of an SI jetty: increase 1.5 for every check, the
// flange fixing distances of its members (the floor beams' given, mm).
void setSiAllowables(double floorFlangeFixing);

// Dead loads of checks 0 to 3 in SI units: the deck (2.0 kN/m2) and what
// hangs on it (0.5 kN/m2) as misc loads, and the members' own weights.
// The members must be set first.
void setSiDeadLoads();

// A girder or support as the dead-load screen stores its self weight.
void setSelfWeight(SSelfWeightEntry& entry, const SMemberSection& m, double intensity);

struct Soil {
    int type;       // 0 sand, 1 clay
    int n;
    double unitWeight, depth, cohesion, unconfined;
};

// Soil layers; the deformation modulus in proportion to the N value.
void setSoil(const Soil* layers, int count, double e0PerN);

// The pile record of a member of check 4 or 5 from its section: width D and
// B, the tip area and perimeter of the rectangle they enclose (an H pile
// plugged at its tip), and the embedment length.
void setPile(int check, int member, const SMemberSection& m, double embedment);

} // namespace halvane::examples
