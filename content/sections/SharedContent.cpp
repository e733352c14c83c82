#include "content/sections/SharedContent.h"

#include "data/CheckState.h"
#include "platform/StringTable.h"

namespace {

constexpr unsigned kCheckTitleBase = 64062;   // string id of check 0's title

} // namespace

std::string CheckTitleText(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return {};
    return std::string(halvane::LoadResourceString(kCheckTitleBase + static_cast<unsigned>(check)));
}
