#pragma once
// Names of the string-table entries (res/strings/*.inc) that the code asks
// for by id; an id is named once here, and a "First" id is the base of a list
// indexed from it.

namespace halvane::str {

// Range messages: "<from> ～ <to> の範囲で入力してください。", plain or led by
// the field's name ("%sを …"), with the decimals the numbers are printed to.
inline constexpr unsigned kRange2Decimals = 64051;
inline constexpr unsigned kRange3Decimals = 64052;
inline constexpr unsigned kRangeIntegers = 64053;
inline constexpr unsigned kNamedRange1Decimal = 64054;
inline constexpr unsigned kNamedRange2Decimals = 64055;
inline constexpr unsigned kNamedRange3Decimals = 64056;
inline constexpr unsigned kNamedRangeIntegers = 64057;
inline constexpr unsigned kNamedRange0Decimals = 64058;
inline constexpr unsigned kBracingRange3Decimals = 64071;
inline constexpr unsigned kConditionRange3Decimals = 64072;
inline constexpr unsigned kConditionRange1Decimal = 64073;
inline constexpr unsigned kRangeWholeNumbers = 64074;
inline constexpr unsigned kConditionRangeIntegers = 64075;
inline constexpr unsigned kNamedRatio3Decimals = 64078;
inline constexpr unsigned kNamedRange4Decimals = 64080;
inline constexpr unsigned kLoadRangeOrder = 64060;       // start not before the end
inline constexpr unsigned kTrialIntervalRange = 60202;

// Lists, indexed from their first entry.
inline constexpr unsigned kFloorMessageFirst = 60200;    // the floor system's refusals
inline constexpr unsigned kCheckTitleFirst = 64062;      // + check 0..8
inline constexpr unsigned kProgressParallelFirst = 200;   // + live-load kind, loaded parallel
inline constexpr unsigned kProgressOrthogonalFirst = 230; // + live-load kind, loaded across
inline constexpr unsigned kLiveLoadNameFirst = 64200;    // + listing kind - 1
inline constexpr unsigned kLiveLoadStateFirst = 64220;   // + listing kind - 1
inline constexpr unsigned kLiveLoadKindFirst = 64250;    // the live-load screen's kinds
inline constexpr unsigned kSectionNameFirst = 64300;     // + shape type
inline constexpr unsigned kSoilNameFirst = 64320;        // + soil kind

// Status-bar hints of the screens' buttons and cells.
inline constexpr unsigned kOkHint = 62446;
inline constexpr unsigned kCancelHint = 62447;
inline constexpr unsigned kResetHint = 62467;
inline constexpr unsigned kNextHint = 62468;
inline constexpr unsigned kPreviousHint = 62469;
inline constexpr unsigned kWeightOrder = 61556;
inline constexpr unsigned kPositionPairFault = 61581;
inline constexpr unsigned kGirderOrder = 61582;
inline constexpr unsigned kPileOrder = 61583;
inline constexpr unsigned kGirderCountHint = 61585;
inline constexpr unsigned kGirderPositionTitle = 61586;
inline constexpr unsigned kPilePositionTitle = 61587;
inline constexpr unsigned kGirderCellHint = 61588;
inline constexpr unsigned kPileCellHint = 61589;
inline constexpr unsigned kPileCountHint = 61603;
inline constexpr unsigned kChooseCheckHint = 64059;       // two wordings of "○" to check
inline constexpr unsigned kChooseCheckHintOther = 64061;
inline constexpr unsigned kLoadingRangeHint = 64700;
inline constexpr unsigned kCraneListHint = 61576;
inline constexpr unsigned kDeleteRowHint = 62526;
inline constexpr unsigned kCopyInsertRowHint = 62527;

// Messages and questions.
inline constexpr unsigned kAskToSave = 61204;
inline constexpr unsigned kSaveFailed = 61205;
inline constexpr unsigned kNoCatalogue = 61604;
inline constexpr unsigned kSoilLayerCountRange = 61610;
inline constexpr unsigned kDeleteRowsQuestion = 61611;
inline constexpr unsigned kDeleteRowsTitle = 61612;
inline constexpr unsigned kCannotInsertRows = 61613;
inline constexpr unsigned kInsertRowsTitle = 61614;
inline constexpr unsigned kInsertDropsLayers = 61615;
inline constexpr unsigned kFloatExceedsSpacing = 62532;
inline constexpr unsigned kSharesDoNotSumToOne = 62533;
inline constexpr unsigned kSaveAsDefaultsQuestion = 64000;
inline constexpr unsigned kDefaultsNotSaved = 64001;   // followed by "PATH: cause"
inline constexpr unsigned kDefaultsNotRead = 64002;    // followed by lines "PATH: cause"
inline constexpr unsigned kTipShapeQuestion = 64705;
inline constexpr unsigned kManualFileName = 64706;

// The girder support's refusals, each naming the screen to fix.
inline constexpr unsigned kSupportTrialInterval = 65100;
inline constexpr unsigned kSupportShareCount = 65101;
inline constexpr unsigned kSupportSectionModulus = 65102;
inline constexpr unsigned kSupportWebArea = 65103;
inline constexpr unsigned kSupportSecondMoment = 65104;
inline constexpr unsigned kSupportYoungModulus = 65105;
inline constexpr unsigned kSupportShareRatio = 65106;

// The main window's status bar.
inline constexpr unsigned kIdleMessage = 57345;
inline constexpr unsigned kModifiedIndicator = 59143;

} // namespace halvane::str
