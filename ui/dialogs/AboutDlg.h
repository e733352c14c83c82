/*
 * Builds on the version dialog, whose first show event calls the OnInitDialog override here; the
 * application name is held until then.
 */
#pragma once
// The about box: program icon, name and version.

#include "ui/controls/VersionDlg.h"

#include <memory>

namespace Ui {
class AboutDlg;
}

class CAboutDlg : public CVersionDlg {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 100;

    explicit CAboutDlg(const QString& applicationName, QWidget* parent = nullptr);
    ~CAboutDlg() override;

    bool OnInitDialog() override;

private:
    std::unique_ptr<Ui::AboutDlg> m_ui;
    QString m_applicationName;
};
