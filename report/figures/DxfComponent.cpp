#include "report/figures/DxfComponent.h"

#include "report/figures/DxfWriter.h"

namespace {

std::function<std::unique_ptr<DxfComponent>()>& testMaker() {
    static std::function<std::unique_ptr<DxfComponent>()> maker;
    return maker;
}

} // namespace

std::unique_ptr<DxfComponent> MakeDxfComponent() {
    if (testMaker())
        return testMaker()();
    return std::make_unique<DxfWriter>();
}

void SetDxfComponentMakerForTesting(std::function<std::unique_ptr<DxfComponent>()> maker) {
    testMaker() = std::move(maker);
}
