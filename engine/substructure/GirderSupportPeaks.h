#pragma once
// The largest force each segment of the girder-support line carries under a
// computed live-load case, over every position across, not only the one the
// case keeps: the member's design total is a segment's force plus that
// segment's own self weight, so a heavier segment may govern at a position
// where the line's largest force is smaller. Engine-internal.

struct SupportKindCall;

// Raises the calculation's segment peaks (GirderSupportSegmentPeaks) over
// every position of the call's kind when it is one of first to last. With the
// sweep's shortcuts taken, runs of positions whose bound cannot raise any
// segment's peak are passed over: the same peaks.
void RaiseGirderSupportPeaks(int first, int last, const SupportKindCall& call);
