/*
 * Gives each new drawing its own DxfWriter, owned by the caller.
 */
#include "report/figures/DxfComponent.h"

#include "report/figures/DxfWriter.h"

std::unique_ptr<DxfComponent> MakeDxfComponent() { return std::make_unique<DxfWriter>(); }
