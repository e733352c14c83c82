#pragma once
// The print-item routes of the floor-system and main-girder chapters whose
// items are not report content yet (content/sections/BeamCheckContent.h and
// content/sections/FreeLoadContent.h hold the others).

class PrintItemTable;

void RegisterBeamCheckPrint(PrintItemTable& table);
