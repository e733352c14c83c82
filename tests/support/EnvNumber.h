#pragma once
// A number a generated test takes from the environment (how many cases, the
// first seed), or its default when the variable is unset or no number.

#include <cmath>
#include <cstdlib>

namespace testsupport {

inline double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end != text && std::isfinite(v) ? v : fallback;
}

} // namespace testsupport
