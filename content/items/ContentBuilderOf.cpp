/*
 * Finds a code's builder by way of its catalogue row; an unknown code becomes row -1, which yields
 * nullptr.
 */
#include "content/items/ContentBuilders.h"

ContentBuilder ContentBuilderOf(int code) { return BoundContentBuilder(ReportItemIndex(code)); }
