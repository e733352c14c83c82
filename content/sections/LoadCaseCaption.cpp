/*
 * Composes the caption of a live-load case from its number, load name, state and direction, in a
 * wording chosen by the kind's caption form.
 */
#include "content/sections/LoadCaseCaption.h"

#include "content/ReportFormats.h"
#include "content/sections/ListingKinds.h"

using listing_kind::CaptionForm;

namespace {

// Any direction other than 1 reads as parallel.
const char* directionWord(int direction) { return direction == 1 ? "直交" : "平行"; }

} // namespace

std::string LoadCaseCaptionText(int kind, int number, int direction) {
    std::string text = "　";
    if (number >= 0) {
        text += ReportSectionNumber(number);
        text += "）";
    } else {
        // Fills the place of the number and its bracket, so unnumbered captions line up.
        text += "　　";
    }
    switch (listing_kind::captionForm(kind)) {
    case CaptionForm::Loaded:
        text += listing_kind::name(kind) + "が主桁に対して" + directionWord(direction) + "に載荷する場合";
        break;
    case CaptionForm::LoadedInState:
        text += listing_kind::name(kind) + "が" + listing_kind::state(kind) +
                "において主桁に対し" + directionWord(direction) + "に載荷する場合";
        break;
    case CaptionForm::LLoad:
        text += listing_kind::name(kind) + "が載荷する場合";
        break;
    case CaptionForm::Arbitrary:
        text += "任意荷重が載荷する場合";
        break;
    // Leaves only the number or the blanks.
    case CaptionForm::None:
        break;
    }
    return text;
}
