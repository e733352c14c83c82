/*
 * Puts the global input records into a known state before each test and offers short setters for
 * girder positions, pile positions and spans. These globals outlive a test and nothing here puts
 * them back, so a test counts on SetUp having run. A derived fixture with its own SetUp must call
 * this one first and fill its records afterwards, or its values are wiped.
 */
#pragma once
// Shared set-up of the engine-framework tests: the records these tests read,
// zero-filled, with the few conditions every test relies on.

#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 1;
        g_ShapeData = {};
        g_CalcConditions = {};
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            s = {};
        for (STLoad& t : g_TLoads)
            t = {};
        for (SLLoad& l : g_LLoads)
            l = {};
        g_CrawlerCrane = {};
        g_TruckCrane = {};
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        std::memset(g_TLoadCases, 0, sizeof g_TLoadCases);
        std::memset(g_CrawlerLoadCases, 0, sizeof g_CrawlerLoadCases);
        std::memset(g_TruckLoadCases, 0, sizeof g_TruckLoadCases);
        g_ShapeData.girderCount = 2;
        g_CalcConditions.oldTLoadVehicles = 3;
        g_CalcConditions.tLoadVehicles = 3;
        g_CalcConditions.trialPatternAcross = 1;
        g_CalcConditions.trialPatternAlong = 1;
        g_CalcConditions.autoAllowableStress = 1;
        g_CalcConditions.autoTLoadBFactor = 1;
    }

    // The count follows the list, so {0.0, 3.5, 7.0} gives 3 girders. The list must fit girderPos,
    // and entries past the new count keep their earlier values.
    static void setGirders(std::initializer_list<double> positions) {
        g_ShapeData.girderCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.girderPos[i++] = p;
    }

    static void setPiles(std::initializer_list<double> positions) {
        g_ShapeData.pileCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.pilePos[i++] = p;
    }

    // The girder line is overhangs plus span: setSpans(1, 10, 0, 1) makes one of 12 m.
    static void setSpans(double ll, double l, double ln, double lr) {
        g_ShapeData.overhangLeft = ll;
        g_ShapeData.span = l;
        g_ShapeData.adjacentSpan = ln;
        g_ShapeData.overhangRight = lr;
    }
};

// The bytes of a record or an array of records (plain auto would decay an array).
template <typename T>
std::array<unsigned char, sizeof(T)> bytesOf(const T& value) {
    // Padding bytes are copied too, so equal fields alone do not make two results equal.
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}
