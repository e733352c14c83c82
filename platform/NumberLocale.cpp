#include "platform/NumberLocale.h"

#include <clocale>

namespace halvane {

void UseCNumberNotation() { std::setlocale(LC_NUMERIC, "C"); }

} // namespace halvane
