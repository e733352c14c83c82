#include "ui/dialogs/common/OptionsDlg.h"

#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "input/OptionsFiles.h"
#include "platform/Messages.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/NumEdit.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr double kDefaultFactor = 9.8;

// Why an item is grey: nothing was saved for it, so it holds the shipped
// values already.
constexpr char kNothingSaved[] = "条件保存された既定値がありません（出荷時の値です）。";
constexpr char kListNote[] = "条件保存ﾎﾞﾀﾝで保存した既定値のある項目だけを選べます。";

bool itemEnabled(const QListWidgetItem* item) { return item->flags().testFlag(Qt::ItemIsEnabled); }

void disableItem(QListWidgetItem* item) {
    item->setCheckState(Qt::Unchecked);
    item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    item->setToolTip(QString::fromUtf8(kNothingSaved));
}

} // namespace

COptionsDlg::COptionsDlg(ProjectDocument* document, QWidget* parent) : QDialog(parent), m_document(document) {
    setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    setObjectName(QStringLiteral("dialog%1").arg(kTemplateId));
    QFont f = font();
    f.setFamily(QStringLiteral("IPAPGothic"));
    f.setPointSize(9);
    setFont(f);

    auto* defaults = new QGroupBox(QStringLiteral("条件保存(&H)"), this);
    auto* defaultsLayout = new QVBoxLayout(defaults);
    m_list = new QListWidget(defaults);
    setControlId(m_list, 1229);
    m_list->setMinimumHeight(200);
    m_reset = new QPushButton(QStringLiteral("初期値を出荷時に戻す(&I)"), defaults);
    setControlId(m_reset, 1228);
    auto* listNote = new QLabel(QString::fromUtf8(kListNote), defaults);
    listNote->setWordWrap(true);
    defaultsLayout->addWidget(m_list);
    defaultsLayout->addWidget(listNote);
    defaultsLayout->addWidget(m_reset);

    auto* members = new QGroupBox(QStringLiteral("鋼材ﾌｧｲﾙの単位重量設定(&K)"), this);
    auto* membersLayout = new QVBoxLayout(members);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(new QLabel(QStringLiteral("単位換算係数："), members));
    m_factor = new CNumEdit(members);
    setControlId(m_factor, 1348);
    m_factor->setAlignment(Qt::AlignRight);
    m_factor->setFixedWidth(90);
    factorRow->addWidget(m_factor);
    auto* create = new QPushButton(QStringLiteral("ﾌｧｲﾙ作成(&F)"), members);
    setControlId(create, 1347);
    factorRow->addWidget(create);
    factorRow->addStretch();
    membersLayout->addLayout(factorRow);
    auto* note = new QLabel(QStringLiteral("従来単位の鋼材ﾌｧｲﾙからＳＩ単位の鋼材ﾌｧｲﾙを作成します。\n"
                                           "最初に添付されているﾌｧｲﾙは、 \"9.8\"で換算されています。\n"
                                           "[ﾌｧｲﾙ作成]ﾎﾞﾀﾝで、従来単位のﾃﾞｰﾀを基準値としてＳＩ単位のﾌｧｲﾙを作成します。\n"),
                            members);
    setControlId(note, 1355);
    membersLayout->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    setControlId(ok, 1);
    QPushButton* cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    setControlId(cancel, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_reset, &QPushButton::clicked, this, &COptionsDlg::OnResetToFactory);
    connect(create, &QPushButton::clicked, this, &COptionsDlg::OnCreateSiMemberFile);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(defaults);
    layout->addWidget(members);
    layout->addWidget(buttons);
    OnInitDialog();
}

void COptionsDlg::OnInitDialog() {
    for (int i = 0; i < kDefaultValueFileCount; ++i) {
        const DefaultValueFile file = DefaultValueFileAt(i);
        auto* item = new QListWidgetItem(QString::fromUtf8(file.text), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        if (DefaultValueFileExists(file.fileName))
            item->setCheckState(Qt::Checked);
        else
            disableItem(item);
    }
    updateResetButton();
    m_factor->SetRealFormat(kDefaultFactor, "%8.5lf", kSiFactorLower, kSiFactorUpper);
}

void COptionsDlg::updateResetButton() {
    bool any = false;
    for (int i = 0; i < m_list->count(); ++i)
        any = any || itemEnabled(m_list->item(i));
    m_reset->setEnabled(any);
}

void COptionsDlg::OnResetToFactory() {
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        if (!itemEnabled(item) || item->checkState() != Qt::Checked)
            continue;
        const DefaultValueFile file = DefaultValueFileAt(i);
        if (!DeleteDefaultValueFile(file.fileName)) {
            halvane::ShowMessage("ﾌｧｲﾙを削除できません。\n\n" + file.fileName, {}, halvane::MessageButtons::Ok,
                                 halvane::MessageIcon::Error);
            break;
        }
        disableItem(item);
    }
    updateResetButton();
}

void COptionsDlg::OnCreateSiMemberFile() {
    const double factor = m_factor->GetDouble();
    if (!IsSiFactorInRange(factor)) {
        halvane::ShowMessage("0.1 ～ 99.0 の範囲内で入力してください。");
        return;
    }
    if (halvane::ShowMessage("ＳＩ単位の鋼材ﾌｧｲﾙを作成します。\n\n既存のﾌｧｲﾙと置き換わりますがよろしいですか？\n\n"
                             "[ はい ] … ﾌｧｲﾙを作成\n[いいえ] … 中止する",
                             "ﾌｧｲﾙ作成", halvane::MessageButtons::YesNo,
                             halvane::MessageIcon::Warning) == halvane::MessageAnswer::No)
        return;
    std::string failure;
    const SiMemberFileStatus status = BuildSiMemberFile(factor, &failure);
    if (status == SiMemberFileStatus::NoConventionalFile) {
        halvane::ShowMessage("従来単位の鋼材ﾌｧｲﾙが見つかりません。\n\n再ｲﾝｽﾄｰﾙを行ってください。", "No Data File");
        return;
    }
    if (status == SiMemberFileStatus::WriteFailed) {
        // The old SI file, if any, is left whole by the failed write.
        halvane::ShowMessage("鋼材ﾌｧｲﾙ(Wx4Buzai1.dat)を作成できません。\n" + failure, "ﾌｧｲﾙ作成",
                             halvane::MessageButtons::Ok, halvane::MessageIcon::Error);
        return;
    }
    if (g_UnitSystem == 1 && m_document && !m_document->LoadMemberCatalog())
        halvane::ShowMessage("鋼材ﾌｧｲﾙが見つかりません。", "No Data File");
}
