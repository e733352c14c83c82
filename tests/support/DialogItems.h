#pragma once
// Reaching a screen's controls as a user does: by the control id a field,
// grid or button carries, a page by its class, or the one control of a kind
// that shows, among the window's children.

#include "ui/controls/ControlIds.h"

#include <QWidget>

#include <gtest/gtest.h>

class CPageTabCtrl;

namespace testsupport {

// The child of `window` that is a T with control id `id` (pages of one
// screen may reuse an id for controls of other kinds); null when none is.
template <class T = QWidget>
T* item(const QWidget& window, int id) {
    for (QWidget* w : window.findChildren<QWidget*>())
        if (controlId(w) == id)
            if (auto* t = dynamic_cast<T*>(w))
                return t;
    return nullptr;
}

// The page of class T that a tabbed screen holds.
template <class T>
T* page(const QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>())
        if (auto* p = dynamic_cast<T*>(w))
            return p;
    return nullptr;
}

// The tab control of a tabbed screen (each has one); a failure when none.
template <class Tabs = CPageTabCtrl>
Tabs* tabs(const QWidget& window) {
    Tabs* found = page<Tabs>(window);
    if (found == nullptr)
        ADD_FAILURE() << "no tab control on " << window.metaObject()->className();
    return found;
}

// The child of `window` that is a T and shows: a grid's in-place editor
// while the grid has the focus (its other editors stay hidden); null when
// none shows.
template <class T>
T* shown(const QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w); t != nullptr && t->isVisible())
            return t;
    return nullptr;
}

} // namespace testsupport
