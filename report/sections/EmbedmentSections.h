#pragma once
// The pile dimensions of the embedment and pile chapters as the pile
// chapter's member section writes them; the embedment chapter's items are
// report content (content/sections/EmbedmentContent.h).

#include "content/sections/BearingVerdict.h"

class CMirelFile;
class ProjectDocument;

class EmbedmentSections {
public:
    explicit EmbedmentSections(const ProjectDocument&) {}

    // The pile dimensions D (both axes when the pile is designed about both),
    // A_p and U of the current check's members, then one blank line.
    void WritePileDimensions(CMirelFile& file, int margin, int* work) const;
};
