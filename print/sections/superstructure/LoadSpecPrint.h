#pragma once
// The printed live-load specification sheets of checks 0 to 3: the T-loads
// and L-loads of the old standard and of the A and B live loads (items 1 to
// 4) and the crawler and truck cranes (items 5, 9 to 11), each with its
// vehicle, lane or crane sketches and the loads the calculation prepared
// for the current check.

struct PrintItemContext;
class PrintItemTable;
namespace halvane::draw {
class Device;
}
class CPrintPage;

void PrintTLoadSpec(PrintItemContext& c, const int* words);
void PrintTLoadSpecAB(PrintItemContext& c, const int* words);
void PrintLLoadSpec(PrintItemContext& c, const int* words);
void PrintLLoadSpecAB(PrintItemContext& c, const int* words);
// The crawler crane in state 0 to 3 (travelling, lifting forwards,
// sideways, obliquely) with its ground pressures (item 5).
void PrintCrawlerCraneSpec(PrintItemContext& c, const int* words);
// The truck crane travelling, its wheel intensities (floor system, no
// title) and working on its outriggers (items 9 to 11).
void PrintTruckCraneRunSpec(PrintItemContext& c, const int* words);
void PrintTruckCraneWheelSpec(PrintItemContext& c, const int* words);
void PrintTruckCraneWorkSpec(PrintItemContext& c, const int* words);

// The value rows of one quantity of T-load t: part 0 vehicle weight, 1
// wheel loads, 2 intensities, 3 the A/B load P, 4 its intensity q.
void PrintTLoadSpecTable(halvane::draw::Device& dc, CPrintPage& page, int xName, int xSymbol1, int xValue1,
                         int xSymbol2, int xValue2, int* y, int part, int t);

void RegisterLoadSpecPrint(PrintItemTable& table);
