#pragma once
// The "許容応力度" page of the bracing (check 6) and tie (check 7) members:
// frame length, increase factor and one axial stress per member.

#include "ui/dialogs/design/PileAllowableStressGridDlg.h"

class CBraceAllowableStressGridDlg : public CSubstructureAllowablePage {
public:
    static constexpr int kTemplateId = 30789;
    CBraceAllowableStressGridDlg(CSubstructureMemberSettingDlg* holder, SMemberSection* members,
                                 SCheckAllowables& allowables)
        : CSubstructureAllowablePage(kTemplateId, "許容応力度", false, holder, members, allowables) {}
};
