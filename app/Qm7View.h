#pragma once
// The navigation tree: every input screen, every design check with its
// calculate, result and viewer-output items, and the batch output. Activating
// an item posts the menu's command to the frame, which drops it when its rule
// disables it. The pictures show each check's state and which screens are
// available.

#include <QIcon>
#include <QTreeWidget>

#include <memory>
#include <vector>

class CQm7Doc;
class QPainter;
class QPrinter;
class QTimer;
class ReportOutput;
class ReportPrintJob;

namespace halvane {
class CommandTable;
}

class CQm7View : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kPictureCount = 27;

    CQm7View(halvane::CommandTable& commands, CQm7Doc& doc, QWidget* parent);
    ~CQm7View() override;

    void OnInitialUpdate();
    void OnUpdate();
    void UpdateTreeIcons();
    void OnTreeItemActivate();
    // Writes the report of the included checks and starts the viewer on it;
    // the headless report class does the work.
    void OutputReportToViewer();
    ReportOutput& report() { return *m_report; }
    // The check whose check item is selected, or -1.
    int SelectedCheck() const;

    int m_reportItemCount = 0;

    // The print protocol of the report; the job does the work.
    int OnPreparePrinting(QPrinter& printer);
    [[nodiscard]] bool OnBeginPrinting(QPainter& painter, QPrinter& printer);
    void OnPrint(int page);
    void OnEndPrinting();
    ReportPrintJob& printJob();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void BuildTree();
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const QString& text, int picture);
    void setPicture(QTreeWidgetItem* item, int picture);
    void post(int command);
    // One viewer per report command: while one is being written and
    // started, further viewer commands (a double click taken twice, clicks
    // queued during the writing) are dropped.
    bool beginViewerStart();
    void endViewerStart();

    halvane::CommandTable& m_commands;
    CQm7Doc& m_doc;
    std::unique_ptr<ReportOutput> m_report;
    bool m_writingReport = false;
    QTimer* m_viewerStart = nullptr;   // running while a started viewer counts as starting
    std::unique_ptr<ReportPrintJob> m_printJob;
    std::vector<QIcon> m_images;

    std::vector<QTreeWidgetItem*> m_checkItems;        // 9
    std::vector<QTreeWidgetItem*> m_liveLoadDataItems; // 8
    std::vector<QTreeWidgetItem*> m_resultItems;       // 9
    std::vector<QTreeWidgetItem*> m_deadLoadItems;     // 4
    std::vector<QTreeWidgetItem*> m_liveLoadSettingItems; // 4
    std::vector<QTreeWidgetItem*> m_memberItems;       // 7: checks 0, 1, 2, 4, 5, 6, 7
    std::vector<QTreeWidgetItem*> m_freeLoadItems;     // 4
    std::vector<QTreeWidgetItem*> m_calculateItems;    // 9
    std::vector<QTreeWidgetItem*> m_conditionItems;    // 5: checks 4 to 8
    std::vector<QTreeWidgetItem*> m_viewerOutputItems; // 9
    QTreeWidgetItem* m_root = nullptr;
    QTreeWidgetItem* m_liveLoadFolder = nullptr;
    QTreeWidgetItem* m_batchOutput = nullptr;
    QTreeWidgetItem* m_shapeItem = nullptr;
    QTreeWidgetItem* m_conditionsItem = nullptr;
    QTreeWidgetItem* m_soilItem = nullptr;
    QTreeWidgetItem* m_bearingItem = nullptr;
    QTreeWidgetItem* m_girderReactionItem = nullptr;
};
