#pragma once
// The options screen: deletes the ticked default-value files so that new data
// take the built-in values again, and builds the SI member file from the
// conventional one. It edits no design record; OK and Cancel just close it.

#include <QDialog>

class CNumEdit;
class ProjectDocument;
class QListWidget;
class QPushButton;

class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 157;
    // document: whose member catalogue is reloaded after the SI file is built
    // in SI units; may be null.
    explicit COptionsDlg(ProjectDocument* document, QWidget* parent = nullptr);

    void OnResetToFactory();
    void OnCreateSiMemberFile();

private:
    void OnInitDialog();
    void updateResetButton();

    CNumEdit* m_factor = nullptr;      // 1348
    QListWidget* m_list = nullptr;     // 1229
    QPushButton* m_reset = nullptr;    // 1228

    ProjectDocument* m_document;
};
