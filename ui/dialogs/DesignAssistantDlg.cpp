/*
 * Offers three start buttons, each of which hands its mode number to one callback and then queues
 * the shape-data command through the other. Nothing here closes the dialog on a start, so another
 * kind can be started later.
 */
#include "ui/dialogs/DesignAssistantDlg.h"

#include "engine/CommandIds.h"
#include "ui_DesignAssistantDlg.h"

#include <QPushButton>

CDesignAssistantDlg::CDesignAssistantDlg(std::function<void(int)> setMode, std::function<void(int)> post,
                                         QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DesignAssistantDlg>()), m_setMode(std::move(setMode)),
      m_post(std::move(post)) {
    m_ui->setupUi(this);
    // The hidden Cancel stays out of reach; Esc still rejects the dialog.
    m_ui->cancelButton->hide();
    connect(m_ui->control1467, &QPushButton::clicked, this, &CDesignAssistantDlg::OnStartDeckPlate);
    connect(m_ui->control1416, &QPushButton::clicked, this, &CDesignAssistantDlg::OnStartRoadDeck);
    connect(m_ui->control1417, &QPushButton::clicked, this, &CDesignAssistantDlg::OnStartJetty);
}

CDesignAssistantDlg::~CDesignAssistantDlg() = default;

void CDesignAssistantDlg::OnStartDeckPlate() {
    start(1);
}

void CDesignAssistantDlg::OnStartRoadDeck() {
    start(2);
}

void CDesignAssistantDlg::OnStartJetty() {
    start(3);
}

void CDesignAssistantDlg::start(int mode) {
    // The mode is stored before the command is queued, so that the handler of the command finds it
    // already set.
    m_setMode(mode);
    m_post(halvane::cmd::kShapeData);
}
