#pragma once
// The printed chapters of the bracing and horizontal-tie checks (items
// 800-804 and 703). They only draw: every value comes from
// the checks' records, and every OK/OUT cell is judged as the check state
// judges it.

struct PrintItemContext;
class PrintItemTable;

void PrintBraceTitle(PrintItemContext& c, const int* words);
void PrintBraceMemberSpecs(PrintItemContext& c, const int* words);
void PrintBraceAllowableStress(PrintItemContext& c, const int* words);
void PrintBraceForce(PrintItemContext& c, const int* words);
void PrintBraceAxialStress(PrintItemContext& c, const int* words);
void PrintBraceSlenderness(PrintItemContext& c, const int* words);

// The OK/OUT text of one slenderness ratio or stress of these checks.
const char* BraceSlendernessVerdict(double ratio, double limit);
const char* BraceStressVerdict(double stress, double allowable);

// Plugs the functions above into their routed codes.
void RegisterBracingBoltPrint(PrintItemTable& table);
