#pragma once
// Whether a sweep of the support checks (girder support, intermediate piles)
// takes its shortcuts: bounds that pass positions over, loads out of a
// girder's reach left out, the support beam's and the pile line's prepared
// walks. Without them every load is worked out at every position, which gives
// the same records bit for bit, slowly: the shortcuts are held to that walk.

enum class SweepShortcuts { Taken, None };
