#pragma once
// Starts a guided design of one of three kinds of structure. A start button
// sets the guided mode and posts the shape-data screen to the frame while the
// dialog stays open, so the guided chain of screens runs on top of it.

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class DesignAssistantDlg;
}

class CDesignAssistantDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 230;

    // setMode stores the guided-design mode; post queues a command to the frame.
    CDesignAssistantDlg(std::function<void(int mode)> setMode, std::function<void(int command)> post,
                        QWidget* parent);
    ~CDesignAssistantDlg() override;

    void OnStartDeckPlate();
    void OnStartRoadDeck();
    void OnStartJetty();

private:
    void start(int mode);

    std::unique_ptr<Ui::DesignAssistantDlg> m_ui;
    std::function<void(int)> m_setMode;
    std::function<void(int)> m_post;
};
