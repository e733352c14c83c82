/*
 * Runs tables of range-check cases against one known-good set of records. A test passes runCases
 * its rows and a callable that performs the check; for each row the valid records are rebuilt, the
 * unit system is set, the row's change is applied, and the outcome is compared with the expected
 * one. Some inputs are globals and the rest are members of the fixture, so setValidRecords fills
 * both. The globals are saved before the first fill and put back after the test, which keeps other
 * tests in the same program unaffected.
 */
#pragma once
// Shared by the range-check tests: a set of working records that passes every
// check, the unit system of each case, and the outcome of one call compared
// as a whole (result, focus column and row, title, message).

#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

// The defaults describe a call that accepted its input and wrote nothing, so a passing row needs
// no expected values spelled out.
struct RangeOutcome {
    int result = 0;
    int column = -1;          // -1: not written
    int row = -1;
    std::string title;        // "" with result 0: left as the caller passed it
    std::string message;
};

// GoogleTest finds this overload by argument type and uses it to print both outcomes when a
// comparison fails.
inline void PrintTo(const RangeOutcome& o, std::ostream* os) {
    *os << "{result " << o.result << ", column " << o.column << ", row " << o.row << ", \"" << o.title
        << "\", \"" << o.message << "\"}";
}
// All five fields count: a correct result code with the wrong focus cell or title still fails the
// row.
inline bool operator==(const RangeOutcome& a, const RangeOutcome& b) {
    return a.result == b.result && a.column == b.column && a.row == b.row && a.title == b.title &&
           a.message == b.message;
}

// Declared ahead because RangeCase stores a function taking the fixture by reference, while the
// fixture in turn takes lists of RangeCase.
class RangeCheckTest;
// One row of a case table: the unit system, the change to the valid records,
// and what the check must report.
struct RangeCase {
    // Names the row in the failure trace.
    const char* what;
    int units;
    // May be left empty, in which case the valid records are checked unchanged.
    std::function<void(RangeCheckTest&)> change;
    RangeOutcome want;
};

class RangeCheckTest : public ::testing::Test {
protected:
    // The globals must be copied before setValidRecords runs, since that call wipes them.
    void SetUp() override {
        m_savedUnits = g_UnitSystem;
        m_savedShape = g_ShapeData;
        m_savedConditions = g_CalcConditions;
        m_savedFormula = g_BearingFormula;
        g_UnitSystem = 0;
        setValidRecords();
    }
    void TearDown() override {
        g_UnitSystem = m_savedUnits;
        g_ShapeData = m_savedShape;
        g_CalcConditions = m_savedConditions;
        g_BearingFormula = m_savedFormula;
    }

    // Each case starts from the valid records in its own unit system.
    void runCases(std::initializer_list<RangeCase> cases, const std::function<RangeOutcome(RangeCheckTest&)>& call);

    template <typename T>
    static void zero(T& record) {
        // Clears the bytes in place, which suits plain data records only; a member that manages
        // memory, such as std::string, would be corrupted by it.
        std::memset(&record, 0, sizeof record);
    }

    // The records, and the globals the checks read, as a case starts.
    void setValidRecords() {
        // Zeroing comes first so that nothing an earlier row changed survives in a field not
        // assigned below.
        zero(g_ShapeData);
        zero(g_CalcConditions);
        zero(g_BearingFormula);
        // Deck 4 m wide (girders at 0, 2, 4), 10 m long.
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
        g_ShapeData.span = 10.0;
        g_CalcConditions.floorDeckSteel = 1;
        g_CalcConditions.autoAllowableStress = 1;

        zero(crawler);
        crawler.selfWeight = 50.0;
        crawler.liftedLoad = 10.0;
        crawler.tumblerDistance = 4.0;
        crawler.shoeWidth = 0.8;
        crawler.shoeSpacing = 3.0;
        crawler.frontCentreRatio = 0.2;
        crawler.sideShare = 50.0;
        crawler.obliqueShare = 50.0;
        crawler.obliqueCentreRatio = 0.2;

        zero(truck);
        truck.axleCount = 3;
        truck.vehicleWeight = 20.0;
        truck.contactLength = 0.2;
        truck.treadWidth = 2.0;
        for (int i = 0; i < 3; ++i)
            truck.contactWidth[i] = 0.5;
        // The three ratios add up to 1 (0.3 + 0.3 + 0.4), so a row that alters one of them also
        // alters the total.
        truck.axleLoadRatio[0] = 0.3;
        truck.axleLoadRatio[1] = 0.3;
        truck.axleLoadRatio[2] = 0.4;
        // Three axles leave two gaps, hence two spacings.
        truck.axleSpacing[0] = 3.0;
        truck.axleSpacing[1] = 3.0;
        truck.workingWeight = 20.0;
        truck.workingLiftedLoad = 5.0;
        truck.floatSpacingAlong = 4.0;
        truck.floatSpacingAcross = 4.0;
        truck.floatContactWidth = 0.5;
        truck.floatContactLength = 0.5;
        for (double& share : truck.floatLoadRatio)
            share = 0.25;

        zero(live);
        for (auto& direction : live.impact)
            for (double& impact : direction)
                impact = 0.3;

        zero(allowables);
        allowables.flangeFixingDistance = 3000.0;
        allowables.bucklingLength = 5000.0;
        allowables.increaseFactor = 1.5;

        for (SMemberSection& m : members) {
            zero(m);
            // Lists the fields by address so that one loop can fill them. A field added to the
            // section record stays zero until it is listed here too.
            double* values[] = {&m.H, &m.B, &m.t1, &m.t2, &m.area, &m.unitWeight, &m.secondMoment,
                                &m.radiusOfGyration, &m.sectionModulus, &m.webArea, &m.radiusOfGyrationOther,
                                &m.sectionModulusOther, &m.secondMomentOther};
            for (double* v : values)
                *v = 10.0;
        }
        // Fewer than the five sections filled above, so a row may raise the count to 5 and still
        // point at valid members.
        memberCount = 3;

        for (SPileMember& p : piles) {
            zero(p);
            // The numbers fit a square pile: 300 x 300 gives the area 90000 and 4 x 300 the
            // perimeter 1200. The embedment of 6 exceeds the required 5.
            p.pileWidth = 300.0;
            p.tipArea = 90000.0;
            p.perimeter = 1200.0;
            p.requiredEmbedment = 5.0;
            p.embedmentLength = 6.0;
        }

        zero(handrail);
        handrail.leftPosition = 1.0;
        handrail.leftIntensity = 0.5;
        handrail.rightPosition = 1.0;
        handrail.rightIntensity = 0.5;

        zero(pileHead);
        pileHead.verticalLoad = 50.0;
        pileHead.horizontalLoad = 5.0;
        pileHead.moment = 1.0;
        pileHead.projection = 2.0;
        pileHead.kH = 2.0;
        pileHead.youngModulus = 2.1e6;
        pileHead.safetyFactor = 2.0;

        zero(bolts);
        bolts.allowableBearingStress = 2000.0;
        bolts.allowableShearStress = 1000.0;
        for (int i = 0; i < 5; ++i) {
            bolts.shearForce[i] = 5.0;
            bolts.boltDiameter[i] = 20.0;
            bolts.boltCount[i] = 4;
        }
    }

public:
    // Public because the change and call functions reach these records through a RangeCheckTest
    // reference, from outside the class's own members.
    SCrawlerCrane crawler{};
    STruckCrane truck{};
    SLiveLoadSetting live{};
    SCheckAllowables allowables{};
    SMemberSection members[5]{};
    int memberCount = 0;
    SPileMember piles[5]{};
    SHandrailLoad handrail{};
    SPileHeadConditions pileHead{};
    SBoltData bolts{};

private:
    int m_savedUnits = 0;
    SShapeData m_savedShape{};
    SCalcConditions m_savedConditions{};
    SBearingFormula m_savedFormula{};
};


inline void RangeCheckTest::runCases(std::initializer_list<RangeCase> cases,
                                     const std::function<RangeOutcome(RangeCheckTest&)>& call) {
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: the reset would undo a change made earlier, and with the units set
        // before the change, a row can still override them.
        setValidRecords();
        g_UnitSystem = c.units;
        if (c.change)
            c.change(*this);
        // A mismatch does not stop the loop, so one run reports every failing row.
        EXPECT_EQ(call(*this), c.want);
    }
}
