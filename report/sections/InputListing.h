#pragma once
// The input-data listing of the report: items 1000 to 1011 repeat the input
// from which a design check was calculated (title, shape and calculation
// conditions, live loads and cranes, soil layers, load settings, members to
// check, pile, bracing, bolt and arbitrary-load input). Every item lists the
// data of g_CurrentCheck; items 1001, 1002 and 1004 list the shared rows of
// all checks while g_CommonInputListed is set.
//
// The writers take the dispatcher's section arguments: the document, the
// margin (8), the value column (12), the text column (16, not used) and the
// work pointer, which goes on to the shared tables.

#include "report/sections/SharedSections.h"

class CMirelFile;
class ProjectDocument;
class ReportOutput;

class InputListing {
public:
    explicit InputListing(const ProjectDocument& document) : m_shared(document) {}

    void WriteInputTitle(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputShape(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputLiveLoads(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputCraneLoads(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputSoilLayers(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputLoadSettings(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputCheckedMember(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputCalcConditions(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputBraceConditions(CMirelFile& file, int margin, int valueColumn, int textColumn,
                                   int* work) const;
    void WriteInputBoltMember(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputFreeLoads(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;
    void WriteInputPileMember(CMirelFile& file, int margin, int valueColumn, int textColumn, int* work) const;

private:
    void writeCalcConditions(CMirelFile& file, int margin) const;

    SharedSections m_shared;
};

// The table of the check's arbitrary loads (type, places across and along
// or the floor's depth, intensities), shared by the input listing and the
// beam checks' load section.
void WriteFreeLoadGrid(CMirelFile& file, int margin, int check);

// Plugs the twelve writers into the dispatcher (items 1000 to 1011).
void RegisterInputListing(ReportOutput& report);
