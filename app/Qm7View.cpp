/*
 * Shows the project as a fixed menu tree whose icons follow the state of each check and whose
 * activated items start commands. The tree is built once in the constructor, and its items are
 * kept in one list per role. An item's position in its list is the only link to its check, so
 * build order, lookup tables and icon updates must agree. Each update derives the icons again from
 * the design state and leaves the items in place. Activation finds the item in a list and posts a
 * command, except that a single check's viewer output is written directly, behind the guard that
 * the full report also uses.
 */
#include "app/Qm7View.h"

#include "app/DesignState.h"
#include "app/Qm7Doc.h"
#include "app/ReportPrintJob.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "engine/CommandIds.h"
#include "input/CommandRules.h"
#include "platform/qt/CommandTable.h"
#include "report/document/ReportOutput.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

namespace cmd = halvane::cmd;
namespace design = halvane::design;

// How long a started viewer counts as starting, milliseconds.
constexpr int kViewerStartMs = 3000;

// Icon resource of each picture index.
constexpr int kPictureResources[CQm7View::kPictureCount] = {152, 153, 155, 154, 164, 163, 162, 212, 214,
                                                            216, 215, 218, 219, 221, 222, 220, 223, 224,
                                                            226, 225, 217, 227, 228, 229, 230, 232, 231};

// Picture indices by role.
enum Picture {
    // Values are positions in kPictureResources, not resource numbers: kResultUncalculatedPicture
    // is 25, and entry 25 loads 232.svg. Moving an entry there means changing the value here.
    kRootPicture = 0,
    kFolderPicture = 1,
    kBatchActivePicture = 6,
    kShapePicture = 7,
    kInputPicture = 8,
    kSoilPicture = 9,
    kBearingPicture = 10,
    kInputUnavailablePicture = 11,
    // First of eight consecutive pictures, one for each live load data item: item j shows 12 + j,
    // so the last one (j = 7) uses 19, just below kCalculablePicture.
    kLiveLoadDataFirstPicture = 12,
    kCalculablePicture = 20,
    kNotCalculablePicture = 21,
    kSoilUnavailablePicture = 22,
    kBearingUnavailablePicture = 23,
    kViewerOutputPicture = 24,
    kResultPicture = 4,
    kResultUncalculatedPicture = 25,
    kViewerOutputUncalculatedPicture = 26,
};

// Index k here is the check number passed to design::checkState and added to the first calculate
// and result commands, so the order cannot change on its own.
constexpr const char* kCheckTitles[cmd::kCheckCount] = {
    "床組の設計", "主桁の設計", "桁受けの設計", "中間杭の最大反力", "必要根入れ長の計算",
    "杭の設計", "斜材の設計", "水平つなぎ材の設計", "ﾎﾞﾙﾄの設計"};
// Runs parallel to kLiveLoadDataCommands and to the pictures from 12 on: entry j of all three
// describes the same item.
constexpr const char* kLiveLoadDataTitles[8] = {"T荷重－旧活荷重", "T荷重－Ａ活荷重", "T荷重－Ｂ活荷重",
                                                "L荷重－旧活荷重", "L荷重－Ａ活荷重", "L荷重－Ｂ活荷重",
                                                "クローラクレーン", "トラッククレーン"};
constexpr int kLiveLoadDataCommands[8] = {cmd::kOldTLoad, cmd::kTLoadA,   cmd::kTLoadB,       cmd::kOldLLoad,
                                          cmd::kLLoadA,   cmd::kLLoadB,   cmd::kCrawlerCrane, cmd::kTruckCrane};
// Member items in tree order belong to checks 0, 1, 2, 4, 5, 6, 7.
constexpr int kMemberCommands[7] = {32784, 32788, 32792, cmd::kEmbedmentMembers, cmd::kPileMembers,
                                    cmd::kBracingMembers, cmd::kTieMembers};
// Condition items in tree order belong to checks 4 to 8.
constexpr int kConditionCommands[5] = {cmd::kEmbedmentConditions, cmd::kPileConditions, cmd::kBracingConditions,
                                       cmd::kTieConditions, cmd::kBoltDesign};

// Gives the item's position in one role list, or -1 when it is not there. A null item also gives
// -1, as the lists hold no null entries.
int indexIn(const std::vector<QTreeWidgetItem*>& items, const QTreeWidgetItem* item) {
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int(it - items.begin());
}

} // namespace

CQm7View::CQm7View(halvane::CommandTable& commands, CQm7Doc& doc, QWidget* parent)
    : QTreeWidget(parent), m_commands(commands), m_doc(doc),
      m_report(std::make_unique<ReportOutput>(doc.data())) {
    setObjectName(QStringLiteral("treeView"));
    // Only its running state is used: while it is active, beginViewerStart refuses. Nothing is
    // connected to its timeout.
    m_viewerStart = new QTimer(this);
    m_viewerStart->setObjectName(QStringLiteral("viewerStart"));
    m_viewerStart->setSingleShot(true);
    m_viewerStart->setInterval(kViewerStartMs);
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);

    // Loaded before BuildTree, because addItem takes its icon from this list by picture index.
    m_images.reserve(kPictureCount);
    for (int resource : kPictureResources)
        m_images.emplace_back(QStringLiteral(":/icons/%1.svg").arg(resource));

    clear();
    BuildTree();
    expandItem(m_root);
    // Double-click and Enter; Qt's own expanding of a folder goes on.
    connect(this, &QTreeWidget::itemActivated, this, [this] { OnTreeItemActivate(); });
}

CQm7View::~CQm7View() = default;

// Writes the whole report to the viewer. A request made while another output is being written or
// its viewer is still starting is dropped without a message.
void CQm7View::OutputReportToViewer() {
    if (!beginViewerStart())
        return;
    m_report->OutputReportToViewer(m_doc.GetPathName().toStdString(), m_doc.GetTitle().toStdString());
    m_reportItemCount = m_report->reportItemCount();
    endViewerStart();
}

// Must be paired with endViewerStart whenever it returns true; otherwise the writing flag stays
// set and later outputs are refused. The flag covers the writing itself, the timer the wait
// afterwards.
bool CQm7View::beginViewerStart() {
    if (m_writingReport || m_viewerStart->isActive())
        return false;
    m_writingReport = true;
    return true;
}

void CQm7View::endViewerStart() {
    // The viewer takes a moment to show its window; the time runs from the
    // end of the writing, so clicks queued meanwhile still find it starting.
    m_writingReport = false;
    m_viewerStart->start();
}

// A null parent makes a top-level item. The tree owns the items; the role lists only point to
// them, so clearing the tree later would leave those pointers dangling.
QTreeWidgetItem* CQm7View::addItem(QTreeWidgetItem* parent, const QString& text, int picture) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    setPicture(item, picture);
    return item;
}

// The index is not checked: it must lie in 0 to kPictureCount - 1.
void CQm7View::setPicture(QTreeWidgetItem* item, int picture) {
    item->setIcon(0, m_images[size_t(picture)]);
}

// The pictures given here are only starting values; UpdateTreeIcons sets those that depend on the
// design state.
void CQm7View::BuildTree() {
    m_root = addItem(nullptr, QStringLiteral("メニュー"), kRootPicture);
    m_shapeItem = addItem(m_root, QStringLiteral("形状データ"), kShapePicture);
    m_conditionsItem = addItem(m_root, QStringLiteral("計算条件"), kInputPicture);
    m_soilItem = addItem(m_root, QStringLiteral("土層データ"), kSoilPicture);
    m_bearingItem = addItem(m_root, QStringLiteral("極限支持力算出式"), kBearingPicture);

    m_liveLoadFolder = addItem(m_root, QStringLiteral("活荷重データ"), kFolderPicture);
    for (int j = 0; j < 8; ++j)
        m_liveLoadDataItems.push_back(
            addItem(m_liveLoadFolder, QString::fromUtf8(kLiveLoadDataTitles[j]), kLiveLoadDataFirstPicture + j));

    for (int k = 0; k < cmd::kCheckCount; ++k) {
        QTreeWidgetItem* check = addItem(m_root, QString::fromUtf8(kCheckTitles[k]), kFolderPicture);
        m_checkItems.push_back(check);
        // Checks 0 to 2 have four load and member inputs, check 3 has no member item, checks 4 to
        // 7 have conditions and members, and the last has conditions only. List positions
        // therefore drift from check numbers: check 4 is entry 3 of m_memberItems but entry 0 of
        // m_conditionItems.
        if (k <= 2) {
            m_liveLoadSettingItems.push_back(addItem(check, QStringLiteral("活荷重の設定"), kInputPicture));
            m_memberItems.push_back(addItem(check, QStringLiteral("検討部材の設定"), kInputPicture));
            m_deadLoadItems.push_back(addItem(check, QStringLiteral("死荷重の設定"), kInputPicture));
            m_freeLoadItems.push_back(addItem(check, QStringLiteral("任意荷重の設定"), kInputPicture));
            if (k == 2)
                m_girderReactionItem = addItem(check, QStringLiteral("主桁反力の設定"), kInputPicture);
        } else if (k == 3) {
            m_liveLoadSettingItems.push_back(addItem(check, QStringLiteral("活荷重の設定"), kInputPicture));
            m_deadLoadItems.push_back(addItem(check, QStringLiteral("死荷重の設定"), kInputPicture));
            m_freeLoadItems.push_back(addItem(check, QStringLiteral("任意荷重の設定"), kInputPicture));
        } else if (k <= 7) {
            m_conditionItems.push_back(addItem(check, QStringLiteral("計算条件の設定"), kInputPicture));
            m_memberItems.push_back(addItem(check, QStringLiteral("検討部材の設定"), kInputPicture));
        } else {
            m_conditionItems.push_back(addItem(check, QStringLiteral("計算条件の設定"), kInputPicture));
        }
        m_calculateItems.push_back(addItem(check, QStringLiteral("計算"), kCalculablePicture));
        m_resultItems.push_back(addItem(check, QStringLiteral("計算結果"), kResultPicture));
        m_viewerOutputItems.push_back(addItem(check, QStringLiteral("Mirel出力"), kViewerOutputPicture));
    }

    m_batchOutput = addItem(m_root, QStringLiteral("一括出力"), kFolderPicture);
}

void CQm7View::OnInitialUpdate() {
    UpdateTreeIcons();
}

void CQm7View::OnUpdate() {
    UpdateTreeIcons();
}

void CQm7View::UpdateTreeIcons() {
    const int pileCalcType = design::pileCalcType();
    for (int k = 0; k < cmd::kCheckCount; ++k) {
        // States 0, 1 and 2 show pictures 1, 2 and 3; picture 1 is the plain folder, so state 0
        // looks like any other folder.
        const int state = design::checkState(k);
        // A state read from outside the range 0..2 shows as not calculated.
        setPicture(m_checkItems[size_t(k)], state >= 0 && state <= 2 ? state + 1 : kFolderPicture);
        // A check that already has a state other than 0 stays calculable even when its input is
        // incomplete.
        setPicture(m_calculateItems[size_t(k)], state != 0 || design::isCheckInputComplete(k)
                                                     ? kCalculablePicture
                                                     : kNotCalculablePicture);
        // Overrides check 4 from the pass for check 5, after check 4 has had its own picture; set
        // any earlier, it would be overwritten.
        if (k == 5 && pileCalcType == 1)
            setPicture(m_calculateItems[4], kNotCalculablePicture);
        setPicture(m_resultItems[size_t(k)], state != 0 ? kResultPicture : kResultUncalculatedPicture);
        setPicture(m_viewerOutputItems[size_t(k)],
                   state != 0 ? kViewerOutputPicture : kViewerOutputUncalculatedPicture);
    }
    setPicture(m_batchOutput, design::anyCheckCalculated() ? kBatchActivePicture : kFolderPicture);

    const int freeLoadPicture = design::lastGirderPlaced() ? kInputPicture : kInputUnavailablePicture;
    for (QTreeWidgetItem* item : m_freeLoadItems)
        setPicture(item, freeLoadPicture);

    setPicture(m_soilItem, SoilDataCommandEnabled() ? kSoilPicture : kSoilUnavailablePicture);
    setPicture(m_bearingItem, BearingFormulaCommandEnabled() ? kBearingPicture : kBearingUnavailablePicture);
    setPicture(m_girderReactionItem,
               design::computesGirderReactions() ? kInputUnavailablePicture : kInputPicture);

    // Entry 0 of the conditions and entry 3 of the members belong to check 4, entry 4 of the
    // members to check 5. The conditions of check 5 keep their picture.
    const int pilePicture = pileCalcType != 0 ? kInputUnavailablePicture : kInputPicture;
    setPicture(m_conditionItems[0], pilePicture);
    setPicture(m_memberItems[3], pilePicture);
    setPicture(m_memberItems[4], pilePicture);
}

void CQm7View::post(int command) {
    m_commands.post(command);
}

// Gives -1 unless a check's own folder is current; an item inside the folder does not count.
int CQm7View::SelectedCheck() const {
    return indexIn(m_checkItems, currentItem());
}

void CQm7View::OnTreeItemActivate() {
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    ProjectDocument& data = m_doc.data();
    // Cleared on every activation, so that a 1 left by an earlier batch output does not carry over
    // to another command. Only the batch item sets it again, before posting.
    data.m_viewerOutput = 0;

    if (int k = indexIn(m_calculateItems, item); k >= 0)
        return post(cmd::kCalculateFirst + k);
    if (int k = indexIn(m_resultItems, item); k >= 0)
        return post(cmd::kResultsFirst + k);
    if (int k = indexIn(m_viewerOutputItems, item); k >= 0) {
        // An uncalculated check has nothing to write.
        if (design::checkState(k) == 0)
            return;
        // Taken only after the state test, so an uncalculated check does not start the waiting
        // time.
        if (!beginViewerStart())
            return;
        m_report->OutputCheckToViewer(k, m_doc.GetPathName().toStdString(), m_doc.GetTitle().toStdString());
        m_reportItemCount = m_report->reportItemCount();
        endViewerStart();
        return;
    }
    if (int k = indexIn(m_liveLoadSettingItems, item); k >= 0)
        return post(cmd::kLiveLoadSetting[k]);
    if (int k = indexIn(m_deadLoadItems, item); k >= 0)
        return post(cmd::kDeadLoads[k]);
    if (int k = indexIn(m_freeLoadItems, item); k >= 0)
        return post(cmd::kFreeLoads[k]);
    // The position is not the check number: j = 3 is check 4, whose command is kEmbedmentMembers.
    if (int j = indexIn(m_memberItems, item); j >= 0)
        return post(kMemberCommands[j]);
    if (int j = indexIn(m_conditionItems, item); j >= 0)
        return post(kConditionCommands[j]);

    if (item == m_batchOutput) {
        if (!design::anyCheckCalculated())
            return;
        data.m_viewerOutput = 1;
        return post(cmd::kBatchOutput);
    }
    if (item == m_shapeItem)
        return post(cmd::kShapeData);
    if (item == m_conditionsItem)
        return post(cmd::kCalcConditions);
    if (item == m_soilItem)
        return post(cmd::kSoilData);
    if (item == m_bearingItem)
        return post(cmd::kBearingFormula);
    if (item == m_girderReactionItem) {
        // Same condition as the unavailable picture: computed reactions are not entered by hand,
        // so nothing is posted.
        if (!design::computesGirderReactions())
            post(cmd::kGirderReactions);
        return;
    }
    if (int j = indexIn(m_liveLoadDataItems, item); j >= 0)
        return post(kLiveLoadDataCommands[j]);
}

// Right presses do not reach the base class; other buttons keep the usual tree behaviour.
void CQm7View::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return QTreeWidget::mousePressEvent(event);
    // A right click selects the item under it and shows no menu; empty space
    // changes nothing.
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
        setCurrentItem(item);
    event->accept();
}
