#pragma once
// The load and crane screens behind the record-editing protocol: each runner
// shows its dialog on the copy the command hands it and gives the copy back
// on OK. The run goes through the shell's prompt seam, as the other
// common-data screens do.

#include "input/InputCommands.h"
#include "ui/dialogs/common/CommonDialogRunners.h"

class TLoadDialogRunner : public RecordDialog<STLoad> {
public:
    // kind 0 old, 1 A, 2 B.
    TLoadDialogRunner(int kind, common_dlg::DialogRunner run) : m_kind(kind), m_run(std::move(run)) {}
    bool DoModal(STLoad& data) override;

private:
    int m_kind;
    common_dlg::DialogRunner m_run;
};

class LLoadDialogRunner : public RecordDialog<SLLoad> {
public:
    LLoadDialogRunner(int kind, common_dlg::DialogRunner run) : m_kind(kind), m_run(std::move(run)) {}
    bool DoModal(SLLoad& data) override;

private:
    int m_kind;
    common_dlg::DialogRunner m_run;
};

class CrawlerCraneDialogRunner : public RecordDialog<SCrawlerCrane> {
public:
    explicit CrawlerCraneDialogRunner(common_dlg::DialogRunner run) : m_run(std::move(run)) {}
    bool DoModal(SCrawlerCrane& data) override;

private:
    common_dlg::DialogRunner m_run;
};

class TruckCraneDialogRunner : public RecordDialog<STruckCrane> {
public:
    explicit TruckCraneDialogRunner(common_dlg::DialogRunner run) : m_run(std::move(run)) {}
    bool DoModal(STruckCrane& data) override;

private:
    common_dlg::DialogRunner m_run;
};

// The registration modes: the catalogue only, no record.
void RunCrawlerCraneRegistration(const common_dlg::DialogRunner& run);
void RunTruckCraneRegistration(const common_dlg::DialogRunner& run);
