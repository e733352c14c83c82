#pragma once
// The largest force each segment of the girder-support line carries under a
// computed live-load case, over every position across, not only the one the
// case keeps: the member's design total is a segment's force plus that
// segment's own self weight, so a heavier segment may govern at a position
// where the line's largest force is smaller. Engine-internal.

struct SupportKindCall;

// Raises the calculation's segment peaks (GirderSupportSegmentPeaks) over
// every position of the call's kind when it is one of first to last. With the
// sweep's shortcuts taken, positions whose bound cannot raise a segment to
// where it could govern some member are passed over: a segment that cannot
// govern may keep a lower peak, every member's design stays the same.
void RaiseGirderSupportPeaks(int first, int last, const SupportKindCall& call);
