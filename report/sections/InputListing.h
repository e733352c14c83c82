#pragma once
// The arbitrary-load grid of a check in the viewer document, as the content
// lays it out (content::FreeLoadGridTable), for the beam checks' load
// section.

class CMirelFile;

void WriteFreeLoadGrid(CMirelFile& file, int margin, int check);
