// The project file as the open command reads it. A project that opened must
// open again once saved, and saving it again must write the same bytes.

#include "data/ByteStream.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::LoadProject(data, size))
        return 0;
    ProjectDocument& document = fuzz::Document();
    ByteWriter first;
    document.Serialize(first);
    ByteReader in(first.bytes());
    if (document.Serialize(in) != LoadStatus::Ok)
        std::abort();   // the program cannot open what it saved
    ByteWriter second;
    document.Serialize(second);
    if (second.bytes() != first.bytes())
        std::abort();   // a save and reopen changed the project
    return 0;
}
