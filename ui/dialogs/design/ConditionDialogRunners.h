#pragma once
// The live-load, dead-load, arbitrary-load and main-girder reaction screens
// as the condition commands see them: a modal run on a copy of the record,
// through the shell's prompt seam. Screens that lead on post the next
// screen's command through the poster.

#include "input/ConditionCommands.h"
#include "ui/dialogs/common/CommonDialogRunners.h"

class LiveLoadDialogRunner : public RecordDialog<SLiveLoadSetting> {
public:
    LiveLoadDialogRunner(int design, common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_design(design), m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SLiveLoadSetting& data) override;

private:
    int m_design;
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class DeadLoadDialogRunner : public RecordDialog<DeadLoadData> {
public:
    DeadLoadDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(DeadLoadData& data) override;
    // The member file the pickers of the dialog list while 1339 is ticked.
    void SetCatalogue(const SMemberSection* catalogue, int count) {
        m_catalogue = catalogue;
        m_catalogueCount = count;
    }

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
    const SMemberSection* m_catalogue = nullptr;
    int m_catalogueCount = 0;
};

class FreeLoadDialogRunner : public RecordDialog<SFreeLoads> {
public:
    FreeLoadDialogRunner(int design, common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_design(design), m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SFreeLoads& data) override;

private:
    int m_design;
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};

class GirderReactionDialogRunner : public RecordDialog<SGirderReactions> {
public:
    GirderReactionDialogRunner(common_dlg::DialogRunner run, common_dlg::CommandPoster poster)
        : m_run(std::move(run)), m_poster(std::move(poster)) {}
    bool DoModal(SGirderReactions& data) override;

private:
    common_dlg::DialogRunner m_run;
    common_dlg::CommandPoster m_poster;
};
