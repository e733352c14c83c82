#pragma once
// What the readers of the files a user keeps (catalogues, default-value files)
// say is wrong with one, after its path: the texts they share and the filling
// of their numbered places.

#include <initializer_list>
#include <string>

namespace file_damage {

inline constexpr char kEmptyFile[] = "空のﾌｧｲﾙです。";
inline constexpr char kTooLargeLimit[] = "(上限 %1 MB)";

// The format with %1, %2, ... replaced by the numbers in turn.
inline std::string WithNumbers(const char* format, std::initializer_list<long long> numbers) {
    std::string text = format;
    char mark[3] = {'%', '1', '\0'};
    for (const long long number : numbers) {
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, std::to_string(number));
        ++mark[1];
    }
    return text;
}

} // namespace file_damage
