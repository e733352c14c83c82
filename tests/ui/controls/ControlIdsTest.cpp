/*
 * Checks that a control's number comes from setControlId or from the digits after "control", and
 * is otherwise 0.
 */
#include "ui/controls/ControlIds.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(ControlIds, ControlIdFromPropertyOrName) {
    QWidget a, b, c;
    b.setObjectName(QStringLiteral("control1417"));
    c.setObjectName(QStringLiteral("controlX"));
    setControlId(&a, 42);
    EXPECT_EQ(controlId(&a), 42);
    EXPECT_EQ(controlId(&b), 1417);
    EXPECT_EQ(controlId(&c), 0);
}
