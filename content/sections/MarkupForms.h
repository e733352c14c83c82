#pragma once
// The viewer document's in-text mark-up in the printed report's form, for
// texts both documents show: a script "@_{l1 }" becomes "_l1`" (blanks that
// only align a column dropped), "@^{2}" "^2`"; in a formula line the bare
// scripts "_{s}" and "^{2}" as well. "@frac" and anything else stay.

#include <string>
#include <string_view>

std::string PrintMarkupOf(std::string_view viewer, bool formula = false);
