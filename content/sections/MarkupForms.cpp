#include "content/sections/MarkupForms.h"

#include <algorithm>

namespace {

// A script group read from s at i (just after its brace) to the closing
// brace or the end, without the blanks that align a column.
std::string scriptContent(std::string_view s, size_t& i) {
    std::string content;
    while (i < s.size() && s[i] != '}')
        content += s[i++];
    if (i < s.size())
        ++i;
    content.erase(std::remove(content.begin(), content.end(), ' '), content.end());
    return content;
}

} // namespace

std::string PrintMarkupOf(std::string_view viewer, bool formula) {
    std::string out;
    for (size_t i = 0; i < viewer.size();) {
        const bool marked = viewer.compare(i, 3, "@_{") == 0 || viewer.compare(i, 3, "@^{") == 0;
        const bool bare = formula && (viewer.compare(i, 2, "_{") == 0 || viewer.compare(i, 2, "^{") == 0);
        if (!marked && !bare) {
            out += viewer[i++];
            continue;
        }
        const char script = marked ? viewer[i + 1] : viewer[i];
        i += marked ? 3 : 2;
        const std::string content = scriptContent(viewer, i);
        if (content.empty())
            continue;
        out += script;
        out += content;
        out += '`';
    }
    return out;
}
