#pragma once
// Pieces the project generators share (tools/make-examples.cpp and
// bench/generate/make-long-deck.cpp): members taken from the catalogue as the
// member screens store them, and the SI crawler crane both SI projects use.

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "platform/Text.h"

#include <cstdio>

namespace halvane::examples {

// A catalogue section as a member to check: the catalogue holds I in
// 10^4 mm^4 and Z in 10^3 mm^3, a member to check holds mm^4 and mm^3 (both
// axes), which is what the engines divide by.
inline bool pickMember(const ProjectDocument& doc, int shapeType, double h, double b, SMemberSection& out) {
    for (int i = 0; i < doc.m_memberCatalogCount; ++i) {
        const SMemberSection& e = doc.m_memberCatalog[i];
        if (e.shapeType != shapeType || e.H != h || e.B != b)
            continue;
        out = e;
        out.secondMoment *= 10000.0;
        out.sectionModulus *= 1000.0;
        out.webArea = ComputeWebArea(out.H, out.t1, out.t2);
        doc.FindCatalogMember(&out, 0);
        return true;
    }
    std::fprintf(stderr, "no catalogue member %d %gx%g\n", shapeType, h, b);
    return false;
}

// A 50 t crawler crane in SI units.
inline void setSiCrawlerCrane(SCrawlerCrane& cc) {
    text::setFieldUtf8(cc.name, sizeof cc.name, "50tｸﾛｰﾗｸﾚｰﾝ");
    cc.tumblerDistance = 4.6;
    cc.shoeWidth = 0.76;
    cc.shoeSpacing = 3.7;
    cc.selfWeight = 470.0;
    cc.liftedLoad = 98.0;
    cc.frontCentreRatio = 0.3;
    cc.sideShare = 70.0;
    cc.obliqueShare = 70.0;
    cc.obliqueCentreRatio = 0.3;
}

} // namespace halvane::examples
