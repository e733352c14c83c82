#pragma once
// The printed input data of each design check (items 1000 to 1011): the
// title page, the shape and calculation conditions, the live and crane
// loads, the soil layers, the load settings, the members to check, the pile
// conditions and members, the bracing, tie and bolt input and the arbitrary
// loads. Each item takes a page of its own and has no line counter; the
// option texts, method names and headers are those of the viewer's listing.

struct PrintItemContext;
class PrintItemTable;

void PrintInputTitle(PrintItemContext& c, const int* words);
void PrintInputShape(PrintItemContext& c, const int* words);
void PrintInputLiveLoads(PrintItemContext& c, const int* words);
void PrintInputCraneLoads(PrintItemContext& c, const int* words);
void PrintInputSoilLayers(PrintItemContext& c, const int* words);
void PrintInputLoadSettings(PrintItemContext& c, const int* words);
void PrintInputCheckedMember(PrintItemContext& c, const int* words);
void PrintInputCalcConditions(PrintItemContext& c, const int* words);
void PrintInputBraceConditions(PrintItemContext& c, const int* words);
void PrintInputBoltMember(PrintItemContext& c, const int* words);
void PrintInputFreeLoads(PrintItemContext& c, const int* words);
void PrintInputPileMember(PrintItemContext& c, const int* words);

void RegisterInputDataPrint(PrintItemTable& table);
