/*
 * Writes the text around a live-load case: the caption naming it, the heading of a run of cases,
 * and the closing lines that show a sum or an increase factor with its numbers. The listing kind
 * picks the caption's wording, and effect picks between moment and shear texts. Results arrive
 * already calculated; here they are only rounded and formatted.
 */
#include "content/sections/LiveCaseContent.h"

#include "content/CheckedMemberCaption.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/SharedContent.h"
#include "data/CheckState.h"
#include "data/Numeric.h"

#include <cstdio>
#include <string>

using listing_kind::CaptionForm;

namespace {

constexpr int kCaptionMargin = 6;

const char* directionWord(int direction) { return direction == 1 ? "直交" : "平行"; }

// A value as the report rounds it: nudged away from zero first.
std::string formatted(const char* format, double a, double b = 0.0) {
    char text[160];
    // Both values are always passed; a format with one conversion ignores the second. Formats must
    // take doubles, and text beyond 159 bytes is cut off.
    std::snprintf(text, sizeof text, format, AddRoundingBias(a), AddRoundingBias(b));
    return text;
}

} // namespace

std::string LoadCaseCaptionText(int kind, int number, int direction) {
    std::string text = "　";
    if (number >= 0) {
        text += ReportSectionNumber(number);
        text += "）";
    } else {
        text += "　　";
    }
    // Kind 10 is the old L load's first component and gets a text; kind 11 is its second, so only
    // the blank and the number part remain.
    switch (listing_kind::captionForm(kind)) {
    case CaptionForm::Loaded:
        text += listing_kind::name(kind) + "が主桁に対して" + directionWord(direction) + "に載荷する場合";
        break;
    case CaptionForm::LoadedInState:
        text += listing_kind::name(kind) + "が" + listing_kind::state(kind) + "において主桁に対し" +
                directionWord(direction) + "に載荷する場合";
        break;
    case CaptionForm::LLoad: text += listing_kind::name(kind) + "が載荷する場合"; break;
    case CaptionForm::Arbitrary: text += "任意荷重が載荷する場合"; break;
    case CaptionForm::None: break;
    }
    return text;
}

namespace content {

void AddLoadCaseCaption(ItemContent& out, int listingKind, int number, int direction) {
    out.text(kCaptionMargin, LoadCaseCaptionText(listingKind, number, direction));
}

void AddLiveCaseHeading(ItemContent& out, const ProjectDocument* document, const ItemWords& words) {
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]);
    const int member = LowHalf(words[2]);
    const int subsection = HighHalf(words[3]);
    const int memberBlock = LowHalf(words[4]);
    // Both counters must be 0, so the subsection title appears once per run and not again for each
    // member or load.
    if (memberBlock == 0 && loadCounter == 0) {
        const char* title = effect == 1 ? "活荷重による最大せん断力" : "活荷重による最大曲げモーメント";
        out.subtitle(document != nullptr ? SubtitleText(*document, title, subsection)
                                         : std::string("（　）") + title);
    }
    out.blank();
    // With a single member the caption would tell nothing apart, so it is left out.
    if (beam_check::memberCount(g_CurrentCheck) >= 2 && loadCounter == 0) {
        std::string caption;
        FormatCheckedMemberCaption(caption, member, 0);
        out.text(kCaptionMargin, caption);
    }
}

void AddLiveForceSum(ItemContent& out, int margin, int column, int effect, const double* sums) {
    // Effect 0 means moment here, while the heading tests for 1 as shear; the texts agree for 0
    // and 1.
    const bool moment = effect == 0;
    out.blank();
    out.text(10, moment ? "最大曲げモーメント" : "最大せん断力");
    out.blank();
    out.legend(margin, moment ? "M@_{l  }" : "S@_{l  }", column,
               moment ? "＝ M@_{l1}＋M@_{l2}" : "＝ S@_{l1}＋S@_{l2}");
    // The two parts come first and the total, sums[0], closes the lines, so sums needs three
    // entries.
    out.legend(margin, " @_{   }", column, formatted(ReportFmtEqSum.Select(), sums[1], sums[2]));
    out.legend(margin, " @_{   }", column, formatted((moment ? ReportFmtEqMoment : ReportFmtEqForce).Select(), sums[0]));
}

void AddLiveForceFactorLines(ItemContent& out, int margin, int column, int effect, double sumBefore, double value,
                             double k) {
    const bool moment = effect == 0;
    out.blank();
    out.legend(margin, moment ? "M@_{l  }" : "S@_{l  }", column, moment ? "＝ ΣM@_{li}･k" : "＝ ΣS@_{li}･k");
    // The selected format must consume exactly one number, sumBefore, so that k falls to the
    // appended factor.
    const std::string format = std::string(ReportFmtEqNumber.Select()) + "×%.3lf";
    out.legend(margin, " @_{   }", column, formatted(format.c_str(), sumBefore, k));
    // Prints the caller's value; it is not recomputed from sumBefore and k.
    out.legend(margin, " @_{   }", column, formatted((moment ? ReportFmtEqMoment : ReportFmtEqForce).Select(), value));
    out.blank();
    out.text(column, "k：断面力に掛ける割増し係数");
}

} // namespace content
