/*
 * Turns the records of a project into the bytes of the project file and back. One set of transfer
 * templates describes the byte layout; a writer or a reader passed into it decides the direction,
 * and the file's version decides which fields take part. Loading goes in steps: readProjectHeader,
 * the unit copy that files from version 3 on hold, readProjectBody into a ProjectRecords, and
 * commitProjectRecords once the status is Ok. Until that last step the global records stay
 * untouched. Saving runs captureProjectRecords and then writeProjectFile, which uses the current
 * version throughout.
 */
#include "data/ProjectFile.h"

#include "data/ByteStream.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ProjectFileDamage.h"
#include "data/ScreenFieldRules.h"
#include "platform/StringTable.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// Versions that introduced fields; an older file gets defaults for them.
constexpr int kVersionOutputChoices = 2;
// Version 3 (the first unit copy) needs no default of its own.
constexpr int kVersionFreeLoads = 4;
constexpr int kVersionTipN = 5;
constexpr int kVersionFreeLoadImpact = 6;
constexpr int kVersionOtherAxis = 7;         // other-axis members, allowables 4-5, pile-head 8-9, limit factors
constexpr int kVersionDeflection = 8;        // also frictionFromN and the T-load increase factors
constexpr int kVersionDirectBearing = 9;
constexpr int kVersionBracingHeight = 10;
constexpr int kVersionN2Method = 11;
constexpr int kVersionDeckReinforcement = 12;
constexpr int kVersionSmallNFriction = 13;

// The last version whose T-load records carry (p, q) inside, and whose free
// loads are preceded by the deflection pair (x, y).
constexpr int kLastVersionInlineTLoadFactors = 7;
// Versions 6 and 7 alone hold the pair. Older files get the defaults of LegacyValues, and version
// 8 stores three pairs in the conditions instead.
constexpr int kFirstVersionInlineDeflection = 6;
// Files before version 12 know no 2003 expressway formula: their direct input
// of the bearing capacity is kind 10, which the new formula took.
constexpr int kVersionBearingKindRenumbered = 12;
// The number alone does not tell the meaning: 10 in a version 11 file is direct input, 10 in a
// version 12 file is the new formula. readBody therefore translates by version before anything
// looks at the kind.
constexpr int kOldBearingDirectInput = 10;

// The values of a pile-head record that every version holds; version 7 adds two more behind them.
constexpr int kStoredPileHeadValues = 7;
// Files before version 7 hold this many allowables per member. The entries above keep what the
// records held before the read.
constexpr int kOldAllowableValues = 4;

// The part names must stand in the string table in the order of ProjectFilePart: the name of a
// part is found by its distance from UnitSystem, so UnitSystem is 60140 and the next part 60141. A
// part inserted in the middle of the enum shifts the names of all parts after it.
enum StringId : unsigned {
    kMsgNotProjectFile = 60110,
    kMsgNewerVersion = 60111,
    kMsgCatalogMissing = 60112,
    kMsgCatalogMissingForUnits = 60113,
    kMsgDamagedEndsEarly = 60114,
    kMsgDamagedOutOfRange = 60115,
    kFirstPartName = 60140,   // ProjectFilePart::UnitSystem; the rest follow in order
};

// Values that old files hold only to seed newer fields.
struct LegacyValues {
    // Every version up to 7 holds p and q, so these zeros reach no record from a complete file;
    // from version 8 on nothing reads them.
    double p[kTLoadRecordCount] = {};   // T-load increase factor, parallel
    double q[kTLoadRecordCount] = {};   // perpendicular
    // These two starting values do count: a file of versions 1 to 5 has no pair of its own, and
    // applyVersionDefaults then hands out 400 and 25.
    double x = 400.0;                   // deflection divisor
    double y = 25.0;                    // deflection limit, mm
};

// The reader remembers the record it was in when the file ran short, for
// the message; the writer has nothing to remember.
class FieldReader {
public:
    explicit FieldReader(ByteReader& in) : m_in(in) {}
    // The transfer functions do not stop at a failed read but run on to their end, announcing
    // further parts. Ignoring those keeps m_part at the record where the data ran out.
    void part(ProjectFilePart p) {
        if (!m_in.failed())
            m_part = p;
    }
    ProjectFilePart failedPart() const { return m_in.failed() ? m_part : ProjectFilePart::None; }
    // The record of the first number that is not finite: no screen enters
    // one and no calculation can use one, so it is damage like a count out
    // of range.
    ProjectFilePart nonFinitePart() const { return m_nonFinite; }
    void i32(int32_t& v) { m_in.readInt(v); }
    // A value is judged only when it was really read, so a file that ends early is not also taken
    // for one with a bad number. Just the first such record is kept, and reading goes on; readBody
    // asks for it at the end.
    void f64(double& v) {
        if (m_in.readDouble(v) && !std::isfinite(v) && m_nonFinite == ProjectFilePart::None)
            m_nonFinite = m_part;
    }
    // Text fields have a fixed width in the file, the size of the array. Resizing such an array in
    // a record changes the file layout.
    void text(char* field, std::size_t size) { m_in.readBytes(field, size); }
    void f64s(double* v, int n) {
        for (int i = 0; i < n; ++i)
            f64(v[i]);
    }
    void i32s(int32_t* v, int n) {
        for (int i = 0; i < n; ++i)
            i32(v[i]);
    }

private:
    ByteReader& m_in;
    ProjectFilePart m_part = ProjectFilePart::None;
    ProjectFilePart m_nonFinite = ProjectFilePart::None;
};

// Has the same member names as FieldReader, which is all the templates ask for. The parameters are
// const so that the templates also accept const ProjectRecords.
class FieldWriter {
public:
    explicit FieldWriter(ByteWriter& out) : m_out(out) {}
    void part(ProjectFilePart) {}
    void i32(const int32_t& v) { m_out.writeInt(v); }
    void f64(const double& v) { m_out.writeDouble(v); }
    void text(const char* field, std::size_t size) { m_out.writeBytes(field, size); }
    void f64s(const double* v, int n) {
        for (int i = 0; i < n; ++i)
            f64(v[i]);
    }
    void i32s(const int32_t* v, int n) {
        for (int i = 0; i < n; ++i)
            i32(v[i]);
    }

private:
    ByteWriter& m_out;
};

// The common part in the order of the file: shape and conditions, loads,
// cranes, dead loads, members and their allowables, piles and soil, then
// bracing, ties and bolts.
template <class Io, class R>
void transferShape(Io& io, R& r) {
    // The arrays go through at full length whatever girderCount and pileCount say, and so do all
    // later ones. The length of a file thus depends on its version alone, and a damaged count
    // cannot shift the fields behind it; the counts are checked after the read.
    auto& s = r.shape;
    io.part(ProjectFilePart::Shape);
    io.i32(s.girderCount);
    io.f64s(s.girderPos, kMaxGirders);
    io.i32(s.pileCount);
    io.f64s(s.pilePos, kMaxPiles);
    io.f64(s.overhangLeft);
    io.f64(s.span);
    io.f64(s.adjacentSpan);
    io.f64(s.overhangRight);

    // Conditions that came later, such as trialInterval or n2Method, are not here but in
    // transferAppendedBlocks. A field added here without a version test would move everything
    // behind it in existing files.
    auto& c = r.conditions;
    io.part(ProjectFilePart::Conditions);
    io.i32(c.overhangMethodAlong);
    io.i32(c.overhangMethodAcross);
    io.i32(c.considerAdjacentSpan);
    io.i32(c.tLoadWheelMode);
    io.i32(c.crawlerLoadMode);
    io.i32(c.autoAllowableStress);
    io.i32(c.bendingVariant);
    io.i32(c.pileStressCheck);
    io.i32(c.pileModel);
    io.i32(c.pileBoundary);
    io.i32(c.bearingFormulaKind);
    io.i32(c.oldTLoadVehicles);
    io.i32(c.tLoadVehicles);
    io.f64(c.youngModulus);
    io.i32(c.computeGirderReactions);
}

// L is LegacyValues when reading and const LegacyValues when writing. The writer needs it just to
// compile the branches for old versions, which it never enters with the current version.
template <class Io, class R, class L>
void transferLoads(Io& io, R& r, L& old, int version) {
    io.part(ProjectFilePart::LiveLoads);
    for (auto& l : r.liveLoads)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                // The six values of one direction and load kind stand together, so this is not an
                // image of the arrays in memory. loadShare belongs to the same record but is
                // stored in the version 12 block.
                io.i32(l.enabled[d][k]);
                io.f64(l.impact[d][k]);
                io.f64(l.rangeStartAcross[d][k]);
                io.f64(l.rangeEndAcross[d][k]);
                io.f64(l.rangeStartAlong[d][k]);
                io.f64(l.rangeEndAlong[d][k]);
            }

    io.part(ProjectFilePart::TLoads);
    for (int t = 0; t < kTLoadRecordCount; ++t) {
        auto& rec = r.tLoads[t];
        io.f64s(rec.loadData, 3);
        // The two factors sit in the middle of the old record: up to version 7 it has nine numbers
        // (three, p, q, four), from version 8 on seven. Reading an old record without them would
        // put p into loadData[3].
        if (version <= kLastVersionInlineTLoadFactors) {
            io.f64(old.p[t]);
            io.f64(old.q[t]);
        }
        io.f64s(rec.loadData + 3, 4);
    }

    io.part(ProjectFilePart::LLoads);
    for (auto& l : r.lLoads) {
        io.f64(l.p1Bending);
        io.f64(l.p1Shear);
        io.f64(l.p2);
        io.i32(l.kind);
        io.f64(l.loadingLength);
    }
}

template <class Io, class R>
void transferCranes(Io& io, R& r) {
    auto& cc = r.crawlerCrane;
    io.part(ProjectFilePart::CrawlerCrane);
    io.text(cc.name, sizeof cc.name);
    // Stored although its name calls it reserved; leaving it out would shift all that follows.
    io.i32(cc.reservedInt);
    io.f64(cc.tumblerDistance);
    io.f64(cc.shoeWidth);
    io.f64(cc.shoeSpacing);
    io.f64(cc.selfWeight);
    io.f64(cc.liftedLoad);
    io.f64(cc.frontCentreRatio);
    io.f64(cc.sideShare);
    io.f64(cc.obliqueShare);
    io.f64(cc.obliqueCentreRatio);

    auto& tc = r.truckCrane;
    io.part(ProjectFilePart::TruckCrane);
    io.text(tc.name, sizeof tc.name);
    io.i32(tc.axleCount);
    io.f64(tc.vehicleWeight);
    io.f64(tc.contactLength);
    io.f64(tc.treadWidth);
    // Width and load ratio alternate axle by axle, for all kMaxTruckAxles, not just for axleCount.
    for (int i = 0; i < kMaxTruckAxles; ++i) {
        io.f64(tc.contactWidth[i]);
        io.f64(tc.axleLoadRatio[i]);
    }
    // Spacings lie between axles, hence one fewer than axles.
    io.f64s(tc.axleSpacing, kMaxTruckAxles - 1);
    io.f64(tc.workingWeight);
    io.f64(tc.workingLiftedLoad);
    io.f64(tc.floatSpacingAlong);
    io.f64(tc.floatSpacingAcross);
    io.f64(tc.floatContactWidth);
    io.f64(tc.floatContactLength);
    io.f64s(tc.floatLoadRatio, kOutriggerFloatCount);
}

template <class Io, class R>
void transferDeadLoads(Io& io, R& r) {
    io.part(ProjectFilePart::DeadLoads);
    for (auto& d : r.deadLoads) {
        io.i32(d.miscCount);
        io.f64s(d.memberValue, kMaxCheckMembers);
        // All rows are stored, also those above miscCount, so their old content survives saving
        // and loading.
        for (auto& m : d.misc) {
            io.text(m.name, sizeof m.name);
            io.f64(m.intensity);
        }
        // The order of this list is the order in the file: girder first, then support.
        for (auto* w : {&d.girderSelfWeight, &d.supportSelfWeight}) {
            io.text(w->sectionName, sizeof w->sectionName);
            io.f64(w->intensity);
            io.f64(w->H);
            io.f64(w->B);
            io.f64(w->t1);
            io.f64(w->t2);
        }
    }
}

template <class Io, class R>
void transferMembers(Io& io, R& r, int version) {
    io.part(ProjectFilePart::Members);
    // The counts of all checks come in one run before the first member row.
    io.i32s(r.checkMemberCount, kDesignCheckCount);

    for (auto& check : r.checkMembers)
        for (auto& m : check) {
            io.i32(m.shapeType);
            io.f64(m.H);
            io.f64(m.B);
            io.f64(m.t1);
            io.f64(m.t2);
            io.f64(m.area);
            io.f64(m.unitWeight);
            io.f64(m.secondMoment);
            io.f64(m.radiusOfGyration);
            io.f64(m.sectionModulus);
            io.f64(m.webArea);
            // The other-axis values were put inside the member row, not at the end of the file: a
            // row has 11 values before version 7 and 15 from then on. For an older file these four
            // keep what the records held before, since applyVersionDefaults does not set them.
            if (version >= kVersionOtherAxis) {
                io.f64(m.secondMomentOther);
                io.f64(m.radiusOfGyrationOther);
                io.f64(m.sectionModulusOther);
                io.f64(m.shareOrCount);
            }
        }

    io.part(ProjectFilePart::Allowables);
    // The writer gets the full count, as its version is above 7. With the old count the loop below
    // takes entries 0 to 3 of each member and moves straight on to the next steel grade.
    const int allowableValues = version >= kVersionOtherAxis ? kAllowableValueCount : kOldAllowableValues;
    for (auto& a : r.allowables) {
        io.f64(a.flangeFixingDistance);
        io.f64(a.bucklingLength);
        io.f64(a.increaseFactor);
        for (int m = 0; m < kMaxCheckMembers; ++m) {
            io.i32(a.steelGrade[m]);
            io.f64s(a.allowable[m], allowableValues);
        }
    }
}

template <class Io, class R>
void transferPilesAndSoil(Io& io, R& r, int version) {
    io.part(ProjectFilePart::PileMembers);
    for (auto& check : r.pileMembers)
        for (auto& p : check) {
            io.f64(p.pileWidth);
            io.f64(p.tipArea);
            io.f64(p.perimeter);
            io.f64(p.requiredEmbedment);
            io.f64(p.embedmentLength);
            // Also a value inside the row, the sixth from version 9 on. pileWidthOther, by
            // contrast, stands at the very end of the file.
            if (version >= kVersionDirectBearing)
                io.f64(p.directAllowableBearing);
        }

    io.part(ProjectFilePart::PileHead);
    // Both records share one layout; the embedment conditions come first.
    for (auto* h : {&r.embedmentConditions, &r.pileConditions}) {
        io.f64(h->verticalLoad);
        io.f64(h->horizontalLoad);
        io.f64(h->moment);
        io.f64(h->projection);
        io.f64(h->kH);
        io.f64(h->youngModulus);
        io.f64(h->safetyFactor);
        // Guards the seven lines above: whoever changes the constant is made to look at the
        // unconditional fields, which every file version must keep.
        static_assert(kStoredPileHeadValues == 7);
        if (version >= kVersionOtherAxis) {
            io.f64(h->horizontalLoadOther);
            io.f64(h->momentOther);
        }
    }

    io.part(ProjectFilePart::BearingFormula);
    io.i32(r.bearingFormula.tipShape);
    io.f64s(r.bearingFormula.coefficient, 4);

    auto& soil = r.soil;
    io.part(ProjectFilePart::Soil);
    io.i32(soil.layerCount);
    // Stored layer by layer, two integers and six numbers each. The friction flags and deformation
    // moduli, which came later, are stored as whole arrays in the appended blocks.
    for (int i = 0; i < kMaxSoilLayers; ++i) {
        io.i32(soil.soilType[i]);
        io.i32(soil.nValue[i]);
        io.f64(soil.unitWeight[i]);
        io.f64(soil.depth[i]);
        io.f64(soil.cohesion[i]);
        io.f64(soil.skinFriction[i]);
        io.f64(soil.bearing[i]);
        io.f64(soil.unconfinedStrength[i]);
    }

    io.part(ProjectFilePart::GirderReactions);
    io.f64s(r.girderReactions.reactionForMoment, kMaxGirders);
    io.f64s(r.girderReactions.reactionForShear, kMaxGirders);
}

template <class Io, class R>
void transferBracingTiesBolts(Io& io, R& r, int version) {
    auto& b = r.bracing;
    io.part(ProjectFilePart::Bracing);
    io.f64(b.verticalDimension);
    io.f64(b.horizontalForce);
    io.f64(b.horizontalDimension);
    io.f64(b.axialForce);
    io.f64(b.angleDegrees);
    io.f64(b.slendernessLimit);
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        io.f64(b.memberStress[m]);
        io.f64(b.slenderness[m]);
    }
    if (version >= kVersionOtherAxis)
        io.f64(b.limitIncreaseFactor);

    auto& t = r.ties;
    io.part(ProjectFilePart::Ties);
    io.f64(t.horizontalDimension);
    io.f64(t.horizontalForce);
    io.f64(t.slendernessLimit);
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        io.f64(t.memberStress[m]);
        io.f64(t.slenderness[m]);
    }
    if (version >= kVersionOtherAxis)
        io.f64(t.limitIncreaseFactor);

    auto& bolt = r.bolts;
    io.part(ProjectFilePart::Bolts);
    io.f64(bolt.allowableBearingStress);
    io.f64(bolt.allowableShearStress);
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        io.f64(bolt.shearForce[m]);
        io.f64(bolt.boltDiameter[m]);
        io.f64(bolt.requiredCount[m]);
        io.i32(bolt.boltCount[m]);
        io.f64(bolt.bearingStress[m]);
        io.f64(bolt.shearStress[m]);
    }
}

// One description of the byte layout serves both directions: R is
// ProjectRecords or const ProjectRecords, Io a FieldReader or FieldWriter.
template <class Io, class R, class L>
void transferCommonPart(Io& io, R& r, L& old, int version) {
    // The file has no tags or lengths between the records, so this order is the format itself.
    // Swapping two calls would still read what the same program wrote but would misread every
    // existing file.
    transferShape(io, r);
    transferLoads(io, r, old, version);
    transferCranes(io, r);
    transferDeadLoads(io, r);
    transferMembers(io, r, version);
    transferPilesAndSoil(io, r, version);
    transferBracingTiesBolts(io, r, version);
}

template <class Io, class R>
void transferOutputChoices(Io& io, R& r) {
    io.part(ProjectFilePart::OutputChoices);
    for (auto& sel : r.itemSelection) {
        io.i32(sel.mode);
        // List A is not stored because it is rebuilt before every use. Of the 20 pairs of list B
        // the file holds the first 16; pairs 16 to 19 are lost on saving, and after a load they
        // keep what the records held before.
        io.i32s(sel.listB, kStoredOutputGroups);
        io.i32(sel.reservedOption);
        io.i32(sel.drawFrame);
        io.i32(sel.sectionNumbers);
        io.i32(sel.subsectionNumbers);
        io.i32(sel.pageNumbers);
        io.i32(sel.firstPageNumber);
        // The file has fromPage before totalPages, while the struct declares them the other way
        // round. Copying the struct as a block would exchange the two.
        io.i32(sel.fromPage);
        io.i32(sel.totalPages);
        io.i32(sel.toPage);
        io.i32(sel.pageNumberPosition);
        io.i32(sel.pageNumberStyle);
        io.i32(sel.pageNumberFill);
        io.i32(sel.headingOption);
    }
}

// Everything after the output choices, each group only in the versions that
// hold it.
template <class Io, class R, class L>
void transferAppendedBlocks(Io& io, R& r, L& old, int version) {
    // New fields go at the end under a new version number, so that an older file just stops
    // earlier. One record may therefore be spread over several blocks, and each group names its
    // part again so that a damage message points to the right record.
    if (version >= kVersionFreeLoads) {
        io.part(ProjectFilePart::Bracing);
        io.i32(r.bracing.memberForceKind);
        io.part(ProjectFilePart::Conditions);
        io.f64(r.conditions.trialInterval);
        io.part(ProjectFilePart::FreeLoads);
        for (auto& f : r.freeLoads) {
            io.i32(f.count);
            for (int i = 0; i < kMaxFreeLoads; ++i) {
                io.i32(f.type[i]);
                io.f64(f.startAcross[i]);
                io.f64(f.endAcross[i]);
                io.f64(f.startAlong[i]);
                io.f64(f.endAlong[i]);
                io.f64(f.value1[i]);
                io.f64(f.value2[i]);
                io.f64(f.value3[i]);
                io.f64(f.value4[i]);
                io.f64(f.value5[i]);
            }
        }
    }
    if (version >= kVersionTipN) {
        io.part(ProjectFilePart::Soil);
        io.i32(r.soil.n1n2Entered);
        io.f64(r.soil.tipN1);
        io.f64(r.soil.tipN2);
    }
    // Stands before the free-load impacts. A version 7 file thus goes tipN2, x, y, impacts, while
    // a version 8 file goes from tipN2 straight to the impacts.
    if (version >= kFirstVersionInlineDeflection && version <= kLastVersionInlineTLoadFactors) {
        io.part(ProjectFilePart::Conditions);
        io.f64(old.x);
        io.f64(old.y);
    }
    if (version >= kVersionFreeLoadImpact) {
        io.part(ProjectFilePart::FreeLoads);
        for (auto& f : r.freeLoads)
            io.f64(f.impact);
    }
    if (version >= kVersionDeflection) {
        io.part(ProjectFilePart::Conditions);
        io.f64(r.conditions.reservedValue);
        for (int k = 0; k < 3; ++k) {
            io.f64(r.conditions.deflectionDivisor[k]);
            io.f64(r.conditions.deflectionLimitMm[k]);
        }
        io.part(ProjectFilePart::Soil);
        io.i32s(r.soil.frictionFromN, kMaxSoilLayers);
        io.part(ProjectFilePart::TLoads);
        // Takes the place of p and q in the old T-load record: a pair for each live-load check
        // instead of one for all, parallel first and perpendicular second.
        for (auto& t : r.tLoads)
            for (int k = 0; k < kLiveLoadCheckCount; ++k) {
                io.f64(t.increaseFactor[k][0]);
                io.f64(t.increaseFactor[k][1]);
            }
    }
    if (version >= kVersionBracingHeight) {
        io.part(ProjectFilePart::Shape);
        io.f64s(r.shape.bracingHeight, 4);
        io.part(ProjectFilePart::Conditions);
        io.i32(r.conditions.trialPatternAcross);
        io.i32(r.conditions.trialPatternAlong);
        io.i32(r.conditions.pileCalcType);
        io.i32(r.conditions.girderSupportInputMode);
        io.i32(r.conditions.kHMode);
        io.i32(r.conditions.machineryHorizontalLoad);
        io.part(ProjectFilePart::Soil);
        io.f64s(r.soil.deformationModulus, kMaxSoilLayers);
        io.part(ProjectFilePart::Bracing);
        io.i32(r.bracing.tierCount);
        io.i32(r.bracing.setCount);
        io.part(ProjectFilePart::Ties);
        io.i32(r.ties.tierCount);
        io.i32(r.ties.tieCount);
    }
    if (version >= kVersionN2Method) {
        io.part(ProjectFilePart::Conditions);
        io.i32(r.conditions.n2Method);
    }
    if (version >= kVersionDeckReinforcement) {
        io.part(ProjectFilePart::Conditions);
        io.i32(r.conditions.autoTLoadBFactor);
        io.i32(r.conditions.floorDeckSteel);
        io.i32(r.conditions.reinforceWithHSection);
        io.part(ProjectFilePart::LiveLoads);
        // Only the first live-load record stores its shares, and the defaults for older files
        // likewise fill just that one.
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            io.f64s(r.liveLoads[0].loadShare[d], kLiveLoadKindCount);
        auto& dr = r.deckReinforcement;
        io.part(ProjectFilePart::DeckReinforcement);
        io.f64(dr.deckSectionModulus);
        io.f64(dr.deckWebArea);
        io.i32(dr.reinforce);
        io.i32(dr.reinforcingShape);
        io.f64(dr.H);
        io.f64(dr.B);
        io.f64(dr.t1);
        io.f64(dr.t2);
        io.f64(dr.area);
        io.f64(dr.unitWeight);
        io.f64(dr.adoptedUnitWeight);
        io.f64(dr.secondMoment);
        io.f64(dr.radiusOfGyration);
        io.f64(dr.sectionModulus);
        io.f64(dr.webArea);
        io.part(ProjectFilePart::FreeLoads);
        for (auto& f : r.freeLoads)
            io.f64(f.loadShare);
        auto& h = r.handrail;
        io.part(ProjectFilePart::Handrail);
        io.f64(h.leftPosition);
        io.f64(h.rightPosition);
        io.f64(h.leftIntensity);
        io.f64(h.rightIntensity);
        io.i32(h.leftApplied);
        io.i32(h.rightApplied);
    }
    if (version >= kVersionSmallNFriction) {
        io.part(ProjectFilePart::Soil);
        io.i32(r.soil.smallNFriction);
        io.part(ProjectFilePart::PileMembers);
        for (auto& check : r.pileMembers)
            for (auto& p : check)
                io.f64(p.pileWidthOther);
    }
}

// Defaults for what an old file lacks; a field the file holds keeps its value.
void applyVersionDefaults(ProjectRecords& r, const LegacyValues& old, int version) {
    // Must run after the whole body is read, since some defaults come from values of the file. Not
    // every late field has a default here: the free loads of a version 3 file, for instance, keep
    // what the caller's records held before the read.
    if (version < kVersionFreeLoads) {
        r.bracing.memberForceKind = 0;
        r.conditions.trialInterval = 0.1;
    }
    if (version < kVersionDeflection) {
        r.conditions.reservedValue = 0.0;
        for (int k = 0; k < 3; ++k) {
            // One pair serves all three entries: a version 7 file spreads its own x and y, a
            // version 5 file gives 400 and 25 three times.
            r.conditions.deflectionDivisor[k] = old.x;
            r.conditions.deflectionLimitMm[k] = old.y;
        }
        // Derived from the soil type just read: type 0 gets 1, any other type 0. This covers all
        // rows, also those above layerCount.
        for (int i = 0; i < kMaxSoilLayers; ++i)
            r.soil.frictionFromN[i] = r.soil.soilType[i] == 0 ? 1 : 0;
        for (int t = 0; t < kTLoadRecordCount; ++t)
            for (int k = 0; k < kLiveLoadCheckCount; ++k) {
                // The single pair of the old record is repeated for each live-load check, so every
                // check starts from the factors the file had.
                r.tLoads[t].increaseFactor[k][0] = old.p[t];
                r.tLoads[t].increaseFactor[k][1] = old.q[t];
            }
    }
    if (version < kVersionBracingHeight) {
        std::memset(r.shape.bracingHeight, 0, sizeof r.shape.bracingHeight);
        r.conditions.trialPatternAcross = 1;
        r.conditions.trialPatternAlong = 1;
        r.conditions.pileCalcType = 0;
        r.conditions.girderSupportInputMode = 1;
        r.conditions.kHMode = 0;
        r.conditions.machineryHorizontalLoad = 0;
        std::memset(r.soil.deformationModulus, 0, sizeof r.soil.deformationModulus);
        // These counts are 1, 1, 1 and 2 rather than 0, because the screens take a zero as a
        // request for a proposal.
        r.bracing.tierCount = 1;
        r.bracing.setCount = 1;
        r.ties.tierCount = 1;
        r.ties.tieCount = 2;
    }
    if (version < kVersionN2Method)
        r.conditions.n2Method = 2;
    if (version < kVersionDeckReinforcement) {
        r.conditions.autoTLoadBFactor = 1;
        r.conditions.floorDeckSteel = 1;
        r.conditions.reinforceWithHSection = 0;
        for (auto& row : r.liveLoads[0].loadShare)
            for (double& share : row)
                share = 0.4;
        // Clears every field of the record, so a field added to it later is covered here without a
        // line of its own. The same holds for the handrail below.
        std::memset(&r.deckReinforcement, 0, sizeof r.deckReinforcement);
        for (auto& f : r.freeLoads)
            f.loadShare = 0.0;
        std::memset(&r.handrail, 0, sizeof r.handrail);
    }
    if (version < kVersionSmallNFriction) {
        r.soil.smallNFriction = 0;
        for (auto& check : r.pileMembers)
            for (auto& p : check)
                p.pileWidthOther = 0.0;
    }
}

// Both ends belong to the range.
bool inRange(int value, int lo, int hi) { return value >= lo && value <= hi; }

// Every count of the records after the conditions that later code uses as
// an index or a bound, checked against the range its record allows: the
// record of the first one outside, or None. Zero tier and set counts are
// kept: the bracing and tie screens replace them by proposals.
ProjectFilePart partOfRecordsOutOfRange(const ProjectRecords& r) {
    using Part = ProjectFilePart;
    if (!inRange(r.truckCrane.axleCount, 0, kMaxTruckAxles))
        return Part::TruckCrane;
    for (const SCheckDeadLoad& d : r.deadLoads)
        if (!inRange(d.miscCount, 0, kMaxMiscDeadLoads))
            return Part::DeadLoads;
    // Unlike the other counts here, this one may not be zero: each check needs at least one
    // member.
    for (int k = 0; k < kDesignCheckCount; ++k)
        if (!inRange(r.checkMemberCount[k], 1, kMaxCheckMembers))
            return Part::Members;
    for (const SFreeLoads& f : r.freeLoads)
        if (!inRange(f.count, 0, kMaxFreeLoads))
            return Part::FreeLoads;
    if (!inRange(r.soil.layerCount, 0, kMaxSoilLayers))
        return Part::Soil;
    if (!inRange(r.bracing.tierCount, 0, 3) || !inRange(r.bracing.setCount, 0, 9))
        return Part::Bracing;
    if (!inRange(r.ties.tierCount, 0, 3) || !inRange(r.ties.tieCount, 0, 2))
        return Part::Ties;
    return Part::None;
}

// Where the records first hold a count or choice outside its range: the
// counts first, which bound the rows of the counted choices. Part None when
// none does.
ProjectFileDamage partOutOfRange(const ProjectRecords& r) {
    using Part = ProjectFilePart;
    // readBody has refused a bad unit system before it calls this, so the test speaks only for
    // records that come another way.
    if (!inRange(r.dataUnitSystem, 0, 1))
        return {Part::UnitSystem};
    // At least two girders are required, while no piles at all is allowed.
    if (!inRange(r.shape.girderCount, 2, kMaxGirders) || !inRange(r.shape.pileCount, 0, kMaxPiles))
        return {Part::Shape};
    if (const Part counts = partOfRecordsOutOfRange(r); counts != Part::None)
        return {counts};
    // Every choice of every record within its screen's list: an engine that
    // tells 0 from "not 0" and a screen that asks for 1 would otherwise
    // disagree on what a calculation reads.
    if (const ChoiceOutsideList choice = RecordChoiceOutsideList(r); choice.name)
        return {choice.part, false, choice.name};
    return {};
}

} // namespace

std::string LoadStatusMessage(LoadStatus status) {
    switch (status) {
    case LoadStatus::Ok:
        return {};
    // A body found damaged comes back with this status too, so the text cannot tell a foreign file
    // from a broken project. FindProjectFileDamage and ProjectFileDamageMessage give the detail.
    case LoadStatus::NotProjectFile:
        return std::string(halvane::LoadResourceString(kMsgNotProjectFile));
    case LoadStatus::NewerVersion:
        return std::string(halvane::LoadResourceString(kMsgNewerVersion));
    case LoadStatus::MemberCatalogMissing:
        return std::string(halvane::LoadResourceString(kMsgCatalogMissing));
    case LoadStatus::MemberCatalogMissingForUnits:
        return std::string(halvane::LoadResourceString(kMsgCatalogMissingForUnits));
    }
    // Reached only with a value outside the cases above; the caller then gets an empty text.
    return {};
}

std::string ProjectFileDamageMessage(const ProjectFileDamage& damage) {
    if (damage.part == ProjectFilePart::None)
        return {};
    // Valid only for a real part, which the test above ensures: None has no name in the string
    // table.
    const unsigned nameId = kFirstPartName + static_cast<unsigned>(damage.part) -
                            static_cast<unsigned>(ProjectFilePart::UnitSystem);
    std::string text(halvane::LoadResourceString(damage.endsEarly ? kMsgDamagedEndsEarly : kMsgDamagedOutOfRange));
    std::string name(halvane::LoadResourceString(nameId));
    if (damage.field)
        name += std::string("（") + damage.field + "）";
    // The name is put in by text replacement, not by a format function, so a percent sign in it
    // does no harm. Only the first %s is replaced, and a string without one is shown as it is.
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// selection must point to kDesignCheckCount entries, as the last line copies the whole array. A
// record added to ProjectRecords needs a line here and one in commitProjectRecords; with only one
// of them it would be saved but not loaded, or the reverse.
void captureProjectRecords(ProjectRecords& r, const SOutputItemSelection* selection) {
    r.dataUnitSystem = g_DataUnitSystem;
    r.shape = g_ShapeData;
    r.conditions = g_CalcConditions;
    // The size comes from the array in ProjectRecords, so the global array must have the same
    // dimensions.
    std::memcpy(r.liveLoads, g_LiveLoadSettings, sizeof r.liveLoads);
    std::memcpy(r.tLoads, g_TLoads, sizeof r.tLoads);
    std::memcpy(r.lLoads, g_LLoads, sizeof r.lLoads);
    r.crawlerCrane = g_CrawlerCrane;
    r.truckCrane = g_TruckCrane;
    r.girderReactions = g_GirderReactions;
    r.handrail = g_HandrailLoad;
    std::memcpy(r.checkMemberCount, g_CheckMemberCount, sizeof r.checkMemberCount);
    std::memcpy(r.checkMembers, g_CheckMembers, sizeof r.checkMembers);
    std::memcpy(r.allowables, g_CheckAllowables, sizeof r.allowables);
    std::memcpy(r.deadLoads, g_CheckDeadLoads, sizeof r.deadLoads);
    r.deckReinforcement = g_DeckReinforcement;
    std::memcpy(r.freeLoads, g_FreeLoads, sizeof r.freeLoads);
    std::memcpy(r.pileMembers, g_PileMembers, sizeof r.pileMembers);
    r.embedmentConditions = g_EmbedmentConditions;
    r.pileConditions = g_PileConditions;
    r.bearingFormula = g_BearingFormula;
    r.soil = g_SoilLayers;
    r.bracing = g_BracingData;
    r.ties = g_TieData;
    r.bolts = g_BoltData;
    std::memcpy(r.itemSelection, selection, sizeof r.itemSelection);
}

// Checks nothing itself: r must come from a read that returned Ok. After a refused read the
// records can be half filled.
void commitProjectRecords(const ProjectRecords& r, SOutputItemSelection* selection) {
    g_DataUnitSystem = r.dataUnitSystem;
    g_ShapeData = r.shape;
    g_CalcConditions = r.conditions;
    std::memcpy(g_LiveLoadSettings, r.liveLoads, sizeof r.liveLoads);
    std::memcpy(g_TLoads, r.tLoads, sizeof r.tLoads);
    std::memcpy(g_LLoads, r.lLoads, sizeof r.lLoads);
    g_CrawlerCrane = r.crawlerCrane;
    g_TruckCrane = r.truckCrane;
    g_GirderReactions = r.girderReactions;
    g_HandrailLoad = r.handrail;
    std::memcpy(g_CheckMemberCount, r.checkMemberCount, sizeof r.checkMemberCount);
    std::memcpy(g_CheckMembers, r.checkMembers, sizeof r.checkMembers);
    std::memcpy(g_CheckAllowables, r.allowables, sizeof r.allowables);
    std::memcpy(g_CheckDeadLoads, r.deadLoads, sizeof r.deadLoads);
    g_DeckReinforcement = r.deckReinforcement;
    std::memcpy(g_FreeLoads, r.freeLoads, sizeof r.freeLoads);
    std::memcpy(g_PileMembers, r.pileMembers, sizeof r.pileMembers);
    g_EmbedmentConditions = r.embedmentConditions;
    g_PileConditions = r.pileConditions;
    g_BearingFormula = r.bearingFormula;
    g_SoilLayers = r.soil;
    g_BracingData = r.bracing;
    g_TieData = r.ties;
    g_BoltData = r.bolts;
    std::memcpy(selection, r.itemSelection, sizeof r.itemSelection);
}

void writeProjectFile(ByteWriter& out, const ProjectRecords& records) {
    // Zeroed first, so that the bytes behind the text are the same in every file written.
    char header[kProjectHeaderSize] = {};
    // The terminating NUL is left out of the copy; the zeroed buffer supplies it.
    std::memcpy(header, kProjectHeaderText, sizeof kProjectHeaderText - 1);
    out.writeBytes(header, sizeof header);
    out.writeInt(kProjectFileVersion);
    // The unit system is written twice, here and after the common part. Readers of version 3 and
    // later must step over this copy before the body.
    out.writeInt(records.dataUnitSystem);

    FieldWriter io(out);
    const LegacyValues unused;
    transferCommonPart(io, records, unused, kProjectFileVersion);
    // The second copy, which is the one readBody adopts.
    io.i32(records.dataUnitSystem);
    transferOutputChoices(io, records);
    transferAppendedBlocks(io, records, unused, kProjectFileVersion);
}

LoadStatus readProjectHeader(ByteReader& in, int& version) {
    // Set first, so that the caller finds 0 with every status other than Ok.
    version = 0;
    char header[kProjectHeaderSize];
    if (!in.readBytes(header, sizeof header))
        return LoadStatus::NotProjectFile;
    // Only the text up to the first NUL counts; whatever follows it is kept
    // by some writers and means nothing.
    const std::string_view text(header, strnlen(header, sizeof header));
    if (text != kProjectHeaderText)
        return LoadStatus::NotProjectFile;
    int32_t v = 0;
    if (!in.readInt(v))
        return LoadStatus::NotProjectFile;
    // Tested before any of the body is read, since the layout of a later version is unknown here.
    if (v > kProjectFileVersion)
        return LoadStatus::NewerVersion;
    // No version of the program wrote a version below 1.
    if (v < 1)
        return LoadStatus::NotProjectFile;
    version = v;
    return LoadStatus::Ok;
}

namespace {

// The body as readProjectBody reads it, with where a refused body is damaged.
LoadStatus readBody(ByteReader& in, int version, ProjectRecords& records, ProjectFileDamage& damage) {
    damage = {};
    FieldReader io(in);
    // Both kinds of damage give the same status; which record it was, and whether the file ended
    // early, goes out through damage alone.
    auto damaged = [&damage](ProjectFilePart part, bool endsEarly) {
        damage = {part, endsEarly};
        return LoadStatus::NotProjectFile;
    };
    LegacyValues old;
    transferCommonPart(io, records, old, version);
    // In a version 11 file the kind 10 becomes kBearingDirectInput; in a version 12 file it stays
    // 10. It must happen before partOutOfRange looks at the choices.
    if (version < kVersionBearingKindRenumbered && records.conditions.bearingFormulaKind == kOldBearingDirectInput)
        records.conditions.bearingFormulaKind = halvane::codes::kBearingDirectInput;
    io.part(ProjectFilePart::UnitSystem);
    int32_t secondUnitCopy = 0;
    io.i32(secondUnitCopy);
    // Asked before the range test: if the file ended earlier, secondUnitCopy may still be its
    // initial 0, which would pass as a valid unit system.
    if (in.failed())
        return damaged(io.failedPart(), true);
    if (!inRange(secondUnitCopy, 0, 1))
        return damaged(ProjectFilePart::UnitSystem, false);
    records.dataUnitSystem = secondUnitCopy;
    // A version 1 file has no output choices, so itemSelection keeps what the caller put there.
    if (version >= kVersionOutputChoices) {
        transferOutputChoices(io, records);
        for (SOutputItemSelection& sel : records.itemSelection) {
            // The stored mode and heading option are read to stay in step with the layout, then
            // dropped: each load starts with list A and the detailed option on.
            sel.mode = 0;
            sel.headingOption = 1;
        }
    }
    transferAppendedBlocks(io, records, old, version);
    // A short file is reported before a bad number, even if the bad number came first.
    if (in.failed())
        return damaged(io.failedPart(), true);
    if (io.nonFinitePart() != ProjectFilePart::None)
        return damaged(io.nonFinitePart(), false);
    // Has to come before the range check, which also looks at fields an old file lacks: the tier
    // count of a version 9 file gets its 1 here and is checked as 1.
    applyVersionDefaults(records, old, version);
    if (const ProjectFileDamage outside = partOutOfRange(records); outside.part != ProjectFilePart::None) {
        damage = outside;
        return LoadStatus::NotProjectFile;
    }
    return LoadStatus::Ok;
}

} // namespace

// The reader must stand behind the version and, from version 3 on, behind the first unit copy.
// Records must come in initialised, because fields that neither the file nor the defaults supply
// are left alone and yet range-checked. On any status but Ok their content is to be thrown away.
LoadStatus readProjectBody(ByteReader& in, int version, ProjectRecords& records) {
    ProjectFileDamage unused;
    return readBody(in, version, records, unused);
}

// Reads the whole file a second time just to name the damage. A header that is refused gives part
// None, for which ProjectFileDamageMessage returns an empty text.
ProjectFileDamage FindProjectFileDamage(std::string_view bytes) {
    ByteReader in(bytes);
    int version = 0;
    if (readProjectHeader(in, version) != LoadStatus::Ok)
        return {};
    // The unit copy after the version, which files from version 3 on hold.
    if (version >= 3) {
        // Read here because readBody starts behind it. Only its range matters, as the copy after
        // the common part decides.
        int32_t units = 0;
        if (!in.readInt(units))
            return {ProjectFilePart::UnitSystem, true};
        if (units < 0 || units > 1)
            return {ProjectFilePart::UnitSystem, false};
    }
    // A scratch copy on the heap, discarded on return, so the search for the damage leaves the
    // open project as it is.
    auto records = std::make_unique<ProjectRecords>();
    ProjectFileDamage damage;
    (void)readBody(in, version, *records, damage);
    // The status was dropped because damage already tells it: part None means that the body is
    // sound.
    return damage;
}
