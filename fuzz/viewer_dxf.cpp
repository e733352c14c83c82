// A report figure as the viewer reads it from its DXF file, and the extent it
// scales the figure from.

#include "fuzz/FuzzSupport.h"
#include "viewer/model/DxfFigure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::ScratchFolder() + "input.dxf";
    fuzz::PutFile(path, fuzz::AsText(data, size));
    viewer::DxfFigure figure;
    if (viewer::LoadDxfFigure(path, figure) == viewer::DxfStatus::Ok)
        (void)figure.bounds();
    return 0;
}
