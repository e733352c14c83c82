/*
 * Turns the soil-layer record into the rows of an input grid and back, with the columns chosen by
 * the kind of bearing formula. The layout of a kind is held in kKindColumns and read through
 * fieldAt, on which column descriptions, reading, storing and error positions rest. SoilLayerRow
 * gives the values to show, StoreSoilGrid takes the edited ones back, and ValidateSoilLayers then
 * names the cell or tip field at fault. Bounds, formats and the default unit weight follow
 * g_UnitSystem at each call, so the record has to be in that unit system already.
 */
#include "input/SoilLayerTable.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "data/Numeric.h"
#include "data/ScreenFieldRules.h"
#include "data/ScreenFields.h"
#include "input/RangeTest.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cstring>

namespace codes = halvane::codes;

namespace {

// Put into SoilCheckFailure::tipField by ValidateSoilLayers, so that its caller can tell the first
// tip N value from the second.
constexpr int kTipFieldN1 = 1373;
constexpr int kTipFieldN2 = 1374;

bool isSi() {
    return g_UnitSystem == 1;
}
// A field's bounds in the unit system of the moment, from the field table.
FieldBounds boundsOf(CheckFieldKey key) {
    return BoundsOf(CheckFieldOf(key));
}
// The range of N depends on the formula kind, so the key is looked up per kind.
FieldBounds nBounds(int kind) {
    return boundsOf(SoilNValueKey(kind));
}

// The kind's own columns, from grid column 3 on.
struct KindColumns {
    // Only the first count entries of fields mean anything; the rest are zero-filled. Rows of the
    // table below must stay in the order of the kind numbers, since the kind is the index.
    int count;
    SoilField fields[6];
};
constexpr SoilField kT = SoilField::SoilType, kW = SoilField::UnitWeight, kC = SoilField::Cohesion,
                    kF = SoilField::SkinFriction, kN = SoilField::NValue, kQd = SoilField::Bearing,
                    kQu = SoilField::Unconfined, kM = SoilField::FrictionMethod, kE = SoilField::Modulus;
// Indexed by the formula kind; the direct input has no soil screen.
constexpr KindColumns kKindColumns[codes::kBearingDirectInput] = {
    {5, {kT, kW, kC, kF, kE}},     // Terzaghi
    {3, {kT, kN, kE}},             // Meyerhof
    {3, {kT, kN, kE}},             // former road earthwork
    {3, {kC, kQd, kE}},            // expressway
    {4, {kT, kN, kQu, kE}},        // sewerage
    {3, {kN, kC, kE}},             // highway, end-bearing pile
    {2, {kC, kE}},                 // highway, friction pile
    {5, {kT, kN, kC, kM, kE}},     // road earthwork
    {3, {kT, kN, kE}},             // highway 1998
    {6, {kT, kN, kC, kQu, kM, kE}},// column-row wall
    {5, {kT, kN, kC, kM, kE}},     // expressway 2003
};

// The ninth column (the column-row wall's modulus) gets the modulus width of
// the other kinds.
constexpr int kColumnWidths[kSoilMaxColumns] = {3, 8, 6, 9, 13, 13, 11, 11, 11};

// Columns 0 to 2 are common to the kinds; from 3 on the kind's own list applies, so column 4 of
// the expressway row is fields[1], the bearing. Neither argument is checked here: callers must
// keep column below SoilColumnCount(kind).
SoilField fieldAt(int kind, int column) {
    if (column == 0)
        return SoilField::Number;
    if (column == 1)
        return SoilField::UpperDepth;
    if (column == 2)
        return SoilField::Depth;
    return kKindColumns[kind].fields[column - 3];
}

// The count comes from the record, so it is bounded before it limits a loop over the layer arrays.
int layerCountOf(const SSoilLayers& data) {
    return std::clamp(data.layerCount, 0, kMaxSoilLayers);
}

// The value a layer's field shows in its cell.
double fieldValue(const SSoilLayers& d, SoilField field, int i) {
    switch (field) {
    case SoilField::Number:
        return i + 1;
    case SoilField::UpperDepth:
        // Derived, not stored: a layer begins where the one above ends. With depths 2.5 and 6.0
        // the second layer shows 2.5 here.
        return i == 0 ? 0.0 : d.depth[i - 1];
    case SoilField::Depth:
        return d.depth[i];
    case SoilField::SoilType:
        return d.soilType[i];
    case SoilField::UnitWeight:
        // A stored 0 is shown as the default without changing the record; StoreSoilGrid writes the
        // shown value back later.
        return IsNonZero(d.unitWeight[i]) ? d.unitWeight[i] : SoilDefaultUnitWeight();
    case SoilField::Cohesion:
        return d.cohesion[i];
    case SoilField::SkinFriction:
        return d.skinFriction[i];
    case SoilField::NValue:
        return d.nValue[i];
    case SoilField::Bearing:
        return d.bearing[i];
    case SoilField::Unconfined:
        return d.unconfinedStrength[i];
    case SoilField::FrictionMethod:
        // The cell's code runs opposite to the record's flag: 0 in the cell is friction from N.
        // storeField turns it round again, and the two must change together.
        return FrictionFromN(d, i) ? 0 : 1;
    case SoilField::Modulus:
        return d.deformationModulus[i];
    }
    return 0.0;
}

void storeField(SSoilLayers& d, SoilField field, int i, double v) {
    switch (field) {
    // Both are derived from the layer's position and its neighbour, so there is nothing to store.
    case SoilField::Number:
    case SoilField::UpperDepth:
        break;
    case SoilField::Depth:
        d.depth[i] = v;
        break;
    case SoilField::SoilType:
        d.soilType[i] = int(v);
        break;
    case SoilField::UnitWeight:
        d.unitWeight[i] = v;
        break;
    case SoilField::Cohesion:
        d.cohesion[i] = v;
        break;
    case SoilField::SkinFriction:
        d.skinFriction[i] = v;
        break;
    // NaN fails both comparisons and becomes 0 too; converting such a value straight to int would
    // be undefined.
    case SoilField::NValue:
        // Towards zero; a value beyond int is left to the range check as 0.
        d.nValue[i] = (v > -2147483648.0 && v < 2147483648.0) ? int(v) : 0;
        break;
    case SoilField::Bearing:
        d.bearing[i] = v;
        break;
    case SoilField::Unconfined:
        d.unconfinedStrength[i] = v;
        break;
    case SoilField::FrictionMethod:
        d.frictionFromN[i] = int(v) == 0 ? 1 : 0;
        break;
    case SoilField::Modulus:
        d.deformationModulus[i] = v;
        break;
    }
}

// Moves one layer's values from layer `from` to layer `to`.
void copyLayer(SSoilLayers& d, int to, int from) {
    // Each per-layer array has to be listed here and in ResetSoilLayer. One left out would keep
    // its values at the old layer number while the others move on an insert or delete.
    d.soilType[to] = d.soilType[from];
    d.nValue[to] = d.nValue[from];
    d.unitWeight[to] = d.unitWeight[from];
    d.depth[to] = d.depth[from];
    d.cohesion[to] = d.cohesion[from];
    d.skinFriction[to] = d.skinFriction[from];
    d.bearing[to] = d.bearing[from];
    d.unconfinedStrength[to] = d.unconfinedStrength[from];
    d.frictionFromN[to] = d.frictionFromN[from];
    d.deformationModulus[to] = d.deformationModulus[from];
}

// The two strings are joined before formatting, so the arguments must suit the placeholders of
// both in sequence: the layer number first, then any bounds.
std::string joined(unsigned prefix, unsigned own) {
    return std::string(halvane::LoadResourceString(prefix)) + std::string(halvane::LoadResourceString(own));
}

} // namespace

int SoilColumnCount(int kind) {
    // Returning 0 for a kind without a soil formula makes loops over its columns empty, which also
    // keeps such a kind from indexing kKindColumns.
    return codes::hasSoilFormula(kind) ? 3 + kKindColumns[kind].count : 0;
}

SoilColumn SoilColumnOf(int kind, int column) {
    // An unknown kind or column gets an empty description of width 0.
    if (!codes::hasSoilFormula(kind) || column < 0 || column >= SoilColumnCount(kind))
        return {SoilField::Number, "", 0, 0, false, "", 0};
    // Read at each call, so descriptions fetched before a change of unit system no longer fit and
    // have to be fetched again.
    const bool si = isSi();
    const int width = kColumnWidths[column];
    using K = CheckFieldKey;
    switch (fieldAt(kind, column)) {
    case SoilField::Number:
        return {SoilField::Number, "+2d", 0, 0, false, "No", width};
    case SoilField::UpperDepth:
        return {SoilField::UpperDepth, "", 0, 0, false, "深度\n\n(m)", width};
    case SoilField::Depth: {
        const FieldBounds b = boundsOf(K::SoilDepth);
        return {SoilField::Depth, "+5.2f", b.lower, b.upper, false, "深度\n\n(m)", width};
    }
    // Soil type and friction method carry the true flag and have no format or bounds, as their
    // cells hold a code of 0 or 1.
    case SoilField::SoilType:
        return {SoilField::SoilType, "", 0, 0, true, "土質名\n\n", width};
    case SoilField::UnitWeight: {
        const FieldBounds b = boundsOf(K::SoilUnitWeight);
        // Figures in tf are about a tenth of those in kN, so they get one more decimal: 18.0
        // against 1.80.
        return {SoilField::UnitWeight, si ? "+5.1f" : "+5.2f", b.lower, b.upper, false,
                si ? "土の単位重量\nγ\n(kN/m^3)" : "土の単位重量\nγ\n(tf/m^3)", width};
    }
    case SoilField::Cohesion: {
        const FieldBounds b = boundsOf(K::SoilCohesion);
        return {SoilField::Cohesion, si ? "+6.2f" : "+6.3f", b.lower, b.upper, false,
                si ? "粘着力\nＣ\n(kN/m^2)" : "粘着力\nＣ\n(tf/m^2)", width};
    }
    case SoilField::SkinFriction: {
        const FieldBounds b = boundsOf(K::SoilSkinFriction);
        return {SoilField::SkinFriction, si ? "+5.2f" : "+5.3f", b.lower, b.upper, false,
                si ? "周面摩擦力\nｆ_s\n(kN/m^2)" : "周面摩擦力\nｆ_s\n(tf/m^2)", width};
    }
    case SoilField::NValue: {
        const FieldBounds b = nBounds(kind);
        return {SoilField::NValue, "+2d", b.lower, b.upper, false, "Ｎ値\n\n", width};
    }
    case SoilField::Bearing: {
        const FieldBounds b = boundsOf(K::SoilBearing);
        return {SoilField::Bearing, si ? "+7.2f" : "+7.3f", b.lower, b.upper, false,
                si ? "地盤の支持力\nｑ_d\n(kN/m^2)" : "地盤の支持力\nｑ_d\n(tf/m^2)", width};
    }
    case SoilField::Unconfined: {
        const FieldBounds b = boundsOf(K::SoilUnconfined);
        return {SoilField::Unconfined, si ? "+7.2f" : "+7.3f", b.lower, b.upper, false,
                si ? "一軸圧縮強さ\nｑ_u\n(kN/m^2)" : "一軸圧縮強さ\nｑ_u\n(tf/m^2)", width};
    }
    case SoilField::FrictionMethod:
        return {SoilField::FrictionMethod, "", 0, 0, true, "周面摩擦力\n\n", width};
    case SoilField::Modulus: {
        const FieldBounds b = boundsOf(K::SoilModulus);
        // Here the conventional figure is about a hundredth of the SI one, hence the narrower
        // format.
        return {SoilField::Modulus, si ? "+7d" : "+5d", b.lower, b.upper, false,
                si ? "変形係数\nαE0\n(kN/m^2)" : "変形係数\nαE0\n(kgf/cm^2)", width};
    }
    }
    return {SoilField::Number, "", 0, 0, false, "", 0};
}

// 0 stands for "this kind has no such column", which works because column 0 holds the layer number
// and is not searched for. Cohesion in the Terzaghi row is fields[2], giving column 5.
int SoilColumnOfField(int kind, SoilField field) {
    for (int c = 0; c < SoilColumnCount(kind); ++c)
        if (fieldAt(kind, c) == field)
            return c;
    return 0;
}

// N = 10 gives 28000 kN/m^2 or 280 kgf/cm^2. The ratio of 100 is rounded, so the two results are
// not exact conversions of each other.
double ComputeDeformationModulus(int n) {
    return isSi() ? 2800.0 * n : 28.0 * n;
}

// True just for the kinds whose grid has an N column.
bool SoilNSetsModulus(int kind) {
    return codes::hasSoilFormula(kind) && SoilColumnOfField(kind, SoilField::NValue) != 0;
}

double SoilDefaultUnitWeight() {
    return isSi() ? 18.0 : 1.8;
}

SoilRow SoilLayerRow(const SSoilLayers& data, int kind, int layer) {
    SoilRow row{};
    if (!codes::hasSoilFormula(kind) || layer < 0 || layer >= kMaxSoilLayers)
        return row;
    // Marking the cells as taken lets the row go straight back through StoreSoilGrid. Entries past
    // the kind's columns stay zero and not taken. The layer is bounded by the array, not by
    // layerCount, so rows beyond the count can be read as well.
    for (int c = 0; c < SoilColumnCount(kind); ++c) {
        row.value[c] = fieldValue(data, fieldAt(kind, c), layer);
        row.taken[c] = true;
    }
    return row;
}

SoilRow SoilDefaultRow(int kind) {
    // Goes through a reset layer so that a new row in the grid and a reset record show the same
    // values.
    SSoilLayers defaults{};
    ResetSoilLayer(defaults, 0);
    return SoilLayerRow(defaults, kind, 0);
}

void StoreSoilGrid(SSoilLayers& data, int kind, const SoilRow* rows, int rowCount, int& shownCount) {
    if (!codes::hasSoilFormula(kind))
        return;
    rowCount = std::clamp(rowCount, 0, kMaxSoilLayers);
    for (int i = 0; i < rowCount; ++i) {
        // Starts at the depth, since the number and upper depth are derived.
        for (int c = 2; c < SoilColumnCount(kind); ++c) {
            const SoilField field = fieldAt(kind, c);
            // A unit weight of 0 is shown as the default: what is shown is stored.
            const bool shownDefault = field == SoilField::UnitWeight && !IsNonZero(data.unitWeight[i]);
            // A cell that was not taken leaves the record's value as it was, apart from the unit
            // weight shown by default.
            if (rows[i].taken[c] || shownDefault)
                storeField(data, field, i, rows[i].value[c]);
        }
    }
    // Layers the user removed by lowering the count.
    for (int i = rowCount; i < kMaxSoilLayers; ++i)
        ResetSoilLayer(data, i);
    // Covers a first depth typed while the layer count still says 0: the shown count and the
    // record both become 1. It needs rowCount of at least 1, as the loop above would otherwise
    // have cleared depth[0]. In other cases layerCount is not written here.
    if (shownCount == 0 && IsNonZero(data.depth[0])) {
        shownCount = 1;
        data.layerCount = 1;
    }
}

// An index outside the arrays is ignored. Not everything goes to zero: the unit weight takes the
// default of the current unit system.
void ResetSoilLayer(SSoilLayers& d, int i) {
    if (i < 0 || i >= kMaxSoilLayers)
        return;
    d.soilType[i] = 0;
    d.nValue[i] = 0;
    d.unitWeight[i] = SoilDefaultUnitWeight();
    d.depth[i] = 0;
    d.cohesion[i] = 0;
    d.skinFriction[i] = 0;
    d.bearing[i] = 0;
    d.unconfinedStrength[i] = 0;
    // Goes with soil type 0, which ValidateSoilLayer accepts only when friction comes from N.
    d.frictionFromN[i] = 1;
    d.deformationModulus[i] = 0;
}

// Opens a gap within the given count, so the last layer drops out. With count 4 and layer 1,
// layers 1 and 2 move to 2 and 3, the former layer 3 is lost and layer 1 is reset. The last layer
// itself is refused, as nothing could move down. layerCount is left to the caller.
bool InsertSoilLayer(SSoilLayers& d, int layer, int count) {
    count = std::clamp(count, 0, kMaxSoilLayers);
    if (layer < 0 || layer >= count - 1)
        return false;
    // Runs from the bottom up so that each layer is copied before it is overwritten.
    for (int i = count - 1; i > layer; --i)
        copyLayer(d, i, i - 1);
    ResetSoilLayer(d, layer);
    return true;
}

bool DeleteSoilLayer(SSoilLayers& d, int layer, int count) {
    count = std::clamp(count, 0, kMaxSoilLayers);
    if (layer < 0 || layer >= count)
        return false;
    // Runs downwards for the same reason: with count 4 and layer 1, layer 2 goes to 1, then 3 to
    // 2. The freed last layer is reset below, while layerCount stays unchanged.
    for (int i = layer; i < count - 1; ++i)
        copyLayer(d, i, i + 1);
    ResetSoilLayer(d, count - 1);
    return true;
}

void StoreSoilTipGroup(SSoilLayers& d, int kind, bool tipChecked, double n1, double n2, bool lowNChecked) {
    if (!codes::usesRoadEarthworkFormula(kind))
        return;
    d.n1n2Entered = tipChecked ? 1 : 0;
    // When unticked, only the flag is cleared and the N values entered earlier stay in the record.
    if (tipChecked) {
        d.tipN1 = n1;
        d.tipN2 = n2;
    }
    d.smallNFriction = lowNChecked ? 1 : 0;
}

// Returns the grid column of the first fault, or 0 when the layer passes; message and title are
// written only on a fault. The layer index is zero-based, but messages show it from 1.
int ValidateSoilLayer(const SSoilLayers& d, int kind, int i, std::string& message, std::string& title) {
    if (!codes::hasSoilFormula(kind) || i < 0 || i >= kMaxSoilLayers)
        return 0;
    using K = CheckFieldKey;
    const int no = i + 1;
    // Fills both output texts and yields the column, so a check can report and leave in one
    // statement.
    const auto fail = [&](const char* t, SoilField field, std::string text) {
        title = t;
        message = std::move(text);
        return SoilColumnOfField(kind, field);
    };
    // The checks of the kind, depth first; the method check comes before the
    // soil type in the kinds that have it.
    SoilField order[8];
    int n = 0;
    order[n++] = SoilField::Depth;
    if (SoilColumnOfField(kind, SoilField::FrictionMethod) != 0)
        order[n++] = SoilField::FrictionMethod;
    for (int k = 0; k < kKindColumns[kind].count; ++k) {
        const SoilField field = kKindColumns[kind].fields[k];
        // The method is already queued above, and the modulus is left for the test after the loop.
        // The longest list, the column-row wall's, comes to 6 entries and fits in order.
        if (field != SoilField::FrictionMethod && field != SoilField::Modulus)
            order[n++] = field;
    }
    for (int k = 0; k < n; ++k) {
        switch (order[k]) {
        case SoilField::Depth: {
            const FieldBounds b = boundsOf(K::SoilDepth);
            // The negated form makes a NaN depth fail as well.
            if (!(d.depth[i] >= b.lower && d.depth[i] <= b.upper))
                return fail("深度", SoilField::Depth, FormatText(joined(62515, 62516).c_str(), no, b.lower, b.upper));
            break;
        }
        case SoilField::SoilType:
            if (d.soilType[i] != 0 && d.soilType[i] != 1)
                return fail("土質名", SoilField::SoilType, FormatText(joined(62515, 62517).c_str(), no));
            break;
        case SoilField::UnitWeight: {
            const FieldBounds b = boundsOf(K::SoilUnitWeight);
            if (!IsInRange(d.unitWeight[i], b.lower, b.upper))
                return fail("土の単位重量", SoilField::UnitWeight,
                            FormatText(joined(62515, 62518).c_str(), no, b.lower, b.upper));
            break;
        }
        case SoilField::Cohesion: {
            const FieldBounds b = boundsOf(K::SoilCohesion);
            if (!IsInRange(d.cohesion[i], b.lower, b.upper))
                return fail("粘着力", SoilField::Cohesion, FormatText(joined(62515, 62519).c_str(), no, b.lower, b.upper));
            break;
        }
        case SoilField::SkinFriction: {
            const FieldBounds b = boundsOf(K::SoilSkinFriction);
            if (!IsInRange(d.skinFriction[i], b.lower, b.upper))
                return fail("周面摩擦力", SoilField::SkinFriction,
                            FormatText(joined(62515, 62520).c_str(), no, b.lower, b.upper));
            break;
        }
        case SoilField::NValue: {
            const FieldBounds b = nBounds(kind);
            // N is stored as int, so its bounds are cut to int too, both for the comparison and
            // for the message.
            const int lo = int(b.lower);
            const int hi = int(b.upper);
            if (!IsInRange(d.nValue[i], lo, hi))
                return fail("Ｎ値", SoilField::NValue, FormatText(joined(62515, 62521).c_str(), no, lo, hi));
            break;
        }
        case SoilField::FrictionMethod:
            // Soil type 0 may not take its friction from cohesion. As this runs before the soil
            // type test, an invalid type passes here and is caught there.
            if (d.soilType[i] == 0 && !FrictionFromN(d, i))
                return fail("周面摩擦力の算出方法", SoilField::FrictionMethod,
                            "砂質土で粘着力 \"Ｃ\"を使用して周面摩擦力を算出することはできません。");
            break;
        case SoilField::Bearing: {
            const FieldBounds b = boundsOf(K::SoilBearing);
            if (!IsInRange(d.bearing[i], b.lower, b.upper))
                return fail("地盤の支持力", SoilField::Bearing,
                            FormatText(joined(62515, 62522).c_str(), no, b.lower, b.upper));
            break;
        }
        case SoilField::Unconfined: {
            const FieldBounds b = boundsOf(K::SoilUnconfined);
            if (!IsInRange(d.unconfinedStrength[i], b.lower, b.upper))
                return fail("一軸圧縮強さ", SoilField::Unconfined,
                            FormatText(joined(62515, 62523).c_str(), no, b.lower, b.upper));
            break;
        }
        default:
            break;
        }
    }
    const FieldBounds modulus = boundsOf(K::SoilModulus);
    // The same whole number is compared and shown, so the message agrees with the test.
    const int maxModulus = int(modulus.upper);
    if (!(d.deformationModulus[i] >= modulus.lower && d.deformationModulus[i] <= maxModulus))
        return fail("変形係数", SoilField::Modulus, FormatText(joined(62515, 62539).c_str(), no, 0, maxModulus));
    return 0;
}

bool ValidateSoilLayers(const SSoilLayers& d, int kind, SoilCheckFailure& failure) {
    // The tip values belong to the whole table, not to a layer, so they are tested first, and only
    // for this formula with the values entered. This failure sets tipField and message and leaves
    // title, column and layer untouched.
    if (codes::usesRoadEarthworkFormula(kind) && TipNEntered(d)) {
        if (const int which = TipNOutOfRange(d); which != 0) {
            failure.tipField = which == 1 ? kTipFieldN1 : kTipFieldN2;
            failure.message = TipNRangeMessage(which);
            return false;
        }
    }
    // Layers past the count are not checked.
    const int count = layerCountOf(d);
    for (int i = 0; i < count; ++i) {
        const int column = ValidateSoilLayer(d, kind, i, failure.message, failure.title);
        if (column != 0) {
            failure.column = column;
            failure.layer = i;
            return false;
        }
    }
    // Compares layers with each other, so it comes after the single-layer tests and sees only
    // depths within range. A negative result means the order is right; otherwise it is the layer
    // to focus, with depth at column 2 in every kind.
    if (const int i = SoilDepthOutOfOrder(d); i >= 0) {
        failure.column = 2;
        failure.layer = i;
        failure.title = "深度";
        failure.message = SoilDepthOrderMessage(i);
        return false;
    }
    return true;
}
