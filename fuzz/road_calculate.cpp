// A project opened and calculated with every check, as the calculate command
// runs each one.

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (fuzz::LoadProject(data, size))
        fuzz::CalculateEveryCheck();
    return 0;
}
