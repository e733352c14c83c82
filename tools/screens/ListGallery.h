#pragma once
// Developers' gallery pages of the read-only lists: a member picker's report
// list whose first column and one note are too long for their cells, and a
// construction-constant table with a "σ_c" heading and more rows than fit,
// so that its scroll bar and the corner box above it show. No screens of the
// program; halvane-screens draws them so the controls can be looked at.

#include <QDialog>

class ReportListGallery : public QDialog {
public:
    explicit ReportListGallery(QWidget* parent = nullptr);
};

class TableGallery : public QDialog {
public:
    explicit TableGallery(QWidget* parent = nullptr);
};
