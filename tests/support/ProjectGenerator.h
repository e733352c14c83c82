#pragma once
// Random projects the screens accept, for the generated relation tests of
// the nine checks (a structure against its mirror image, a search against
// its plain walk, a result against an oracle, sound input).
//
// Every numeric field of the field table that a check reads is drawn in its
// screen range at its screen's decimals, and every choice of the
// calculation conditions and of the records the checks read from its list,
// so that a row added to the tables is drawn without an edit here. A
// member's shape goes with its section: the members of every check and the
// deck's reinforcing section are entries of the steel catalogue the program
// ships, put in as the member picker puts them (a pile with its other axis
// from the catalogue's partner entry), or sections entered by their values,
// each in its grid column's range. What the table does not hold is drawn
// here: the girder and pile positions (the shape screen's spacing rules),
// the live-load cases with their loading ranges, the arbitrary loads with
// ends at 0, at the deck's edges and at the overhangs' tips, the handrail
// within half the deck, the member counts of checks 4 to 8, the soil layers
// (from none to the screen's forty, their depths increasing at the screen's
// decimals, the N values the bearing formula admits, a modulus the N column
// proposes now and then), the pile tips derived from their sections now and
// then, the bracing's heights on the shape, and the deck's report-only
// values. The rules between fields (FieldRules) are then mended (shares
// summing to 1, a shoe gap, floats within their spacing) and the screens'
// own checks of the drawn records asked: a draw a screen would refuse is
// drawn again.
//
// Checks 4 to 8, the soil and the bracing's heights draw from a stream of
// their own, so that the projects checks 0 to 3 see are those the seed gave
// before these were drawn. The generator draws over the records of a loaded
// project: the project gives what the table does not cover (names, the
// member counts of checks 0 to 2).
//
// Typical use:
//   testsupport::ProjectGenerator generator(seed);
//   ASSERT_TRUE(generator.draw());          // the records now hold a project
//   ... calculate, then testsupport::MirrorAcross() and calculate again ...

#include "data/TrialInterval.h"

#include <cstdint>
#include <random>
#include <string>

struct CheckField;
struct RecordChoiceField;
struct SMemberSection;

namespace testsupport {

struct GeneratorSettings {
    // The trial interval is drawn at its screen's decimals from the table's
    // range narrowed to [finestInterval, coarsestInterval]; a fixed interval
    // when both are equal.
    double finestInterval = kMinTrialInterval;
    double coarsestInterval = kMaxTrialInterval;
    // The share of projects that carry live loads; the others carry
    // arbitrary loads only (a live-load project may carry some as well).
    double liveLoadShare = 0.5;
    // Where live loads move, every length a load train is built of or moves
    // over (spans, girder spacings, the trains' spacings and footprints, a
    // crawler's lifting triangles, the loading ranges) lies on a grid of twice the trial interval (and of the
    // field's decimals): the trial positions of a structure and of its
    // mirror image then meet. The interval is then one that divides 0.1 m,
    // as the trains' fixed sizes need. Off: every length anywhere at its
    // decimals.
    bool lengthsOnTrialGrid = false;
    // The largest span and adjacent span (the table admits 30 m): a
    // generated test keeps its walks short with a smaller one.
    double longestSpan = 30.0;
};

class ProjectGenerator {
public:
    explicit ProjectGenerator(std::uint64_t seed, GeneratorSettings settings = {});

    // Draws a project into the records. False when no draw of some tries
    // passed the screens' checks (the records then hold the last try).
    [[nodiscard]] bool draw();

    // Whether the last draw put live loads on (and not arbitrary loads
    // alone).
    bool liveLoads() const { return m_liveLoads; }
    // The trial grid the last draw kept lengths on (0: none).
    double lengthGrid() const { return m_grid; }

    // A value of `field` in [lo, hi] (within the field's bounds) at its
    // screen's decimals, on the length grid when `onGrid`.
    double drawValue(const CheckField& field, double lo, double hi, bool onGrid = false);
    // A length in [lo, hi] at `decimals`, on the length grid when given.
    double drawLength(double lo, double hi, int decimals);

    bool coin(double p);
    int integer(int lo, int hi);
    double real(double lo, double hi);
    std::mt19937_64& random() { return m_rng; }

private:
    void drawConditions();
    void drawShape();
    void drawLiveLoadCases();
    void drawFields();
    void drawTableFields(int firstCheck, int endCheck, bool shown = false);
    void drawRecordChoices();
    void drawSections();
    int drawChoice(const RecordChoiceField& choice);
    SMemberSection drawSection(int kind, const SMemberSection** entry = nullptr);
    void mendRules();
    void drawLoadingRanges();
    void drawFreeLoads();
    void drawHandrail();
    void drawReactions();
    void drawSubstructure();
    void drawBracingHeights();
    SMemberSection drawSubstructureSection(int check);
    void drawPileTips(int check);
    void drawSoil();
    void drawSubstructureChoices();
    void drawDeckValues();
    double grid(int decimals) const;

    std::mt19937_64 m_rng;
    std::mt19937_64 m_substructureRng;
    bool m_substructure = false;   // drawing from the stream of checks 4 to 8
    GeneratorSettings m_settings;
    bool m_liveLoads = false;
    double m_grid = 0.0;
};

// The first refusal the screens would give the records as they stand ("":
// every screen takes them): the shape's positions and spans, the live-load
// cases and ranges, the cranes a check loads the deck with, the handrail,
// the arbitrary loads, the members of every check, the pile-head, bracing,
// tie and bolt screens and the soil layers.
std::string ScreenRefusal();

// The girder line's mirror image along is a line the screens take only
// without an adjacent span (the designed span would change ends).
bool MirrorableAlong();
// The records' structure and loads seen from the deck's other edge, and from
// the girder line's other end.
void MirrorAcross();
void MirrorAlong();

} // namespace testsupport
