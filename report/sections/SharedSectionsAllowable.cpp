// The allowable-stress blocks of the members to check: steel-grade legend,
// buckling lengths with the increase factor, and the tables of allowable
// stresses with or without the steel-grade column, as the content builds
// them.

#include "report/sections/SharedSections.h"

#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "report/document/ContentWriter.h"

namespace {

using content::StressTable;

// Common end of the ten table methods below, which differ only in the table kind, the grade column
// and the pair mode. The blocks are gathered in a fresh ItemContent, so nothing carries over
// between calls. Tables other than Pair pass 0 as pairMode.
void writeStressTable(CMirelFile& file, int margin, StressTable table, bool withGrade, int pairMode) {
    content::ItemContent blocks;
    content::AddAllowableStressTable(blocks, margin, table, withGrade, pairMode);
    WriteItemContent(file, blocks);
}

// The pair tables of the beam checks (mode 0) and of the pile (1).
int pairMode(int mode) { return mode == 1 ? 1 : 0; }

} // namespace

void SharedSections::WriteSteelGradeLegend(CMirelFile& file, int margin, int column2, int column3,
                                           int* /*work*/) const {
    content::ItemContent legend;
    content::AddSteelGradeLegend(legend, margin, column2, column3);
    WriteItemContent(file, legend);
}

// Only the margin is handed on, not m_document, so the check whose members are meant must already
// be current.
void SharedSections::WriteBucklingLengths(CMirelFile& file, int margin, int* /*work*/) const {
    content::ItemContent lengths;
    content::AddBucklingLengths(lengths, margin);
    WriteItemContent(file, lengths);
}

void SharedSections::WriteAllowableStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::Single, true, 0);
}
// The Input variants pass withGrade = false, which leaves out the steel-grade column; the table
// kind stays that of their counterpart.
void SharedSections::WriteInputAllowableStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::Single, false, 0);
}
// pairMode() turns every mode other than 1 into 0, so a mode of 2 gives the beam table.
void SharedSections::WriteAllowableStressPairTable(CMirelFile& file, int margin, int*, int mode) const {
    writeStressTable(file, margin, StressTable::Pair, true, pairMode(mode));
}
void SharedSections::WriteInputAllowableStressPairTable(CMirelFile& file, int margin, int*, int mode) const {
    writeStressTable(file, margin, StressTable::Pair, false, pairMode(mode));
}
// Column in the method name stands for the pile's axial table, not for a table column.
void SharedSections::WriteColumnAllowableStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::PileAxial, true, 0);
}
void SharedSections::WriteInputColumnAllowableStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::PileAxial, false, 0);
}
// Biaxial selects the pile's bending table, so a change to PileBending shows up here and in the
// Input variant below.
void SharedSections::WriteBiaxialAllowableStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::PileBending, true, 0);
}
void SharedSections::WriteInputBiaxialAllowableStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::PileBending, false, 0);
}
// The Euler stresses are a separate table kind, so a caller that needs them beside the axial and
// bending tables makes a call for each.
void SharedSections::WriteEulerStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::PileEuler, true, 0);
}
void SharedSections::WriteInputEulerStressTable(CMirelFile& file, int margin, int*) const {
    writeStressTable(file, margin, StressTable::PileEuler, false, 0);
}
