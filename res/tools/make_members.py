#!/usr/bin/env python3
"""Writes the steel-member catalogues Wx4Buzai0.dat (conventional units) and
Wx4Buzai1.dat (SI units) from standard hot-rolled section dimensions.

Usage: python3 res/tools/make_members.py [output folder]   (default: res/data)

Every section is modelled by its straight plates only: root fillets, toe
radii and the flange taper of I-beams and channels are neglected, so the
areas and second moments lie a few per cent below the published tables.
See res/README-members.md for the sources and the formulas.
"""

import math
import os
import sys

# Hot-rolled sections after JIS G 3192 (dimensions in mm).
# H-beams: (H, B, t1, t2), wide, medium and narrow flange series.
H_BEAMS = [
    (100, 100, 6, 8), (125, 125, 6.5, 9), (150, 150, 7, 10), (175, 175, 7.5, 11),
    (200, 200, 8, 12), (250, 250, 9, 14), (300, 300, 10, 15), (350, 350, 12, 19),
    (400, 400, 13, 21), (414, 405, 18, 28), (428, 407, 20, 35),
    (148, 100, 6, 9), (194, 150, 6, 9), (244, 175, 7, 11), (294, 200, 8, 12),
    (340, 250, 9, 14), (390, 300, 10, 16), (440, 300, 11, 18), (488, 300, 11, 18),
    (588, 300, 12, 20),
    (100, 50, 5, 7), (125, 60, 6, 8), (150, 75, 5, 7), (175, 90, 5, 8),
    (200, 100, 5.5, 8), (250, 125, 6, 9), (300, 150, 6.5, 9), (350, 175, 7, 11),
    (400, 200, 8, 13), (450, 200, 9, 14), (500, 200, 10, 16), (600, 200, 11, 17),
    (700, 300, 13, 24), (800, 300, 14, 26), (900, 300, 16, 28),
]

# I-beams: (H, B, t1, t2), t2 the mean flange thickness.
I_BEAMS = [
    (100, 75, 5, 8), (125, 75, 5.5, 9.5), (150, 75, 5.5, 9.5), (150, 125, 8.5, 14),
    (180, 100, 6, 10), (200, 100, 7, 10), (200, 150, 9, 16), (250, 125, 7.5, 12.5),
    (250, 125, 10, 19), (300, 150, 8, 13), (300, 150, 10, 18.5), (300, 150, 11.5, 22),
    (350, 150, 9, 15), (350, 150, 12, 24), (400, 150, 10, 18), (400, 150, 12.5, 25),
    (450, 175, 11, 20), (450, 175, 13, 26), (600, 190, 13, 25), (600, 190, 16, 35),
]

# Angles: (A, B, t), A the longer leg; equal legs first, then unequal legs.
ANGLES = [
    (40, 40, 3), (40, 40, 5), (45, 45, 4), (45, 45, 5), (50, 50, 4), (50, 50, 5),
    (50, 50, 6), (60, 60, 4), (60, 60, 5), (65, 65, 5), (65, 65, 6), (65, 65, 8),
    (70, 70, 6), (75, 75, 6), (75, 75, 9), (75, 75, 12), (80, 80, 6), (90, 90, 6),
    (90, 90, 7), (90, 90, 10), (90, 90, 13), (100, 100, 7), (100, 100, 10),
    (100, 100, 13), (120, 120, 8), (130, 130, 9), (130, 130, 12), (130, 130, 15),
    (150, 150, 12), (150, 150, 15), (150, 150, 19), (175, 175, 12), (175, 175, 15),
    (200, 200, 15), (200, 200, 20), (200, 200, 25), (250, 250, 25), (250, 250, 35),
    (90, 75, 9), (100, 75, 7), (100, 75, 10), (125, 75, 7), (125, 75, 10),
    (125, 75, 13), (125, 90, 10), (125, 90, 13), (150, 90, 9), (150, 90, 12),
    (150, 100, 9), (150, 100, 12), (150, 100, 15),
]

# Channels: (H, B, t1, t2), t2 the mean flange thickness.
CHANNELS = [
    (75, 40, 5, 7), (100, 50, 5, 7.5), (125, 65, 6, 8), (150, 75, 6.5, 10),
    (150, 75, 9, 12.5), (180, 75, 7, 10.5), (200, 70, 7, 10), (200, 80, 7.5, 11),
    (200, 90, 8, 13.5), (250, 90, 9, 13), (250, 90, 11, 14.5), (300, 90, 9, 13),
    (300, 90, 10, 15.5), (300, 90, 12, 16), (380, 100, 10.5, 16), (380, 100, 13, 16.5),
    (380, 100, 13, 20),
]

STEEL_DENSITY = 7850.0      # kg/m3: kgf per metre = area (mm2) x 7.85e-3
SI_FACTOR = 9.8             # N per kgf, as the program converts a conventional catalogue
CAPACITY = 300
# The member screens' lower bounds: Z at least 1.00 (10^3 mm3 or cm3), R at
# least 1.0 cm in conventional units (1.0 mm in SI). A line below them could
# be picked but never calculated, so both files leave it out: the SI file
# stays the conventional one converted, as the options screen builds it.
MIN_MODULUS = 1.0
MIN_RADIUS_MM = 10.0


class Plates:
    """A section as a set of non-overlapping rectangles (x0, y0, x1, y1)."""

    def __init__(self, rects):
        self.rects = rects
        self.area = sum((x1 - x0) * (y1 - y0) for x0, y0, x1, y1 in rects)
        self.cx = sum((x1 - x0) * (y1 - y0) * (x0 + x1) / 2 for x0, y0, x1, y1 in rects) / self.area
        self.cy = sum((x1 - x0) * (y1 - y0) * (y0 + y1) / 2 for x0, y0, x1, y1 in rects) / self.area
        # Second moments about centroidal axes parallel to x and y, product of inertia.
        self.ixx = self.iyy = self.pxy = 0.0
        for x0, y0, x1, y1 in rects:
            b, h = x1 - x0, y1 - y0
            a = b * h
            dx, dy = (x0 + x1) / 2 - self.cx, (y0 + y1) / 2 - self.cy
            self.ixx += b * h ** 3 / 12 + a * dy * dy
            self.iyy += h * b ** 3 / 12 + a * dx * dx
            self.pxy += a * dx * dy

    def corners(self):
        for x0, y0, x1, y1 in self.rects:
            for x in (x0, x1):
                for y in (y0, y1):
                    yield x - self.cx, y - self.cy

    def about(self, theta):
        """Second moment and elastic section modulus about the centroidal axis
        in direction theta (radians from x)."""
        s, c = math.sin(theta), math.cos(theta)
        i = self.ixx * c * c + self.iyy * s * s - 2 * self.pxy * s * c
        extreme = max(abs(-x * s + y * c) for x, y in self.corners())
        return i, i / extreme


def flanged(h, b, t1, t2, symmetric):
    """H and I sections (symmetric) or channels (web on the left); y is up."""
    if symmetric:
        web = ((b - t1) / 2, t2, (b + t1) / 2, h - t2)
    else:
        web = (0, t2, t1, h - t2)
    return Plates([(0, 0, b, t2), web, (0, h - t2, b, h)])


def angle(a, b, t):
    """Long leg a along y, short leg b along x, heel at the origin."""
    return Plates([(0, 0, t, a), (t, 0, b, t)])


def strong_weak(plates, principal):
    """(I, Z) about the strong and the weak axis. For angles these are the
    principal axes u and v; for the other sections the axes of symmetry x-x
    (parallel to the flanges) and y-y."""
    if not principal:
        return plates.about(0.0), plates.about(math.pi / 2)
    theta = 0.5 * math.atan2(-2 * plates.pxy, plates.iyy - plates.ixx)
    first, second = plates.about(theta), plates.about(theta + math.pi / 2)
    return (first, second) if first[0] >= second[0] else (second, first)


def round_half_up(x, n):
    """Rounding at n decimals as the program rounds unit weights."""
    s = 1.0 if x >= 1e-10 else -1.0
    g = (x * s) * math.pow(10.0, n)
    m = math.floor(g)
    if g - m >= 0.5:
        m = m + 1.0
    return (m * s) * math.pow(0.1, n)


def entries():
    """(shapeType, H, B, t1, t2, area mm2, I mm4, i mm, Z mm3) by type."""
    groups = [
        ([(s, flanged(*s, True)) for s in H_BEAMS], False),
        ([(s, flanged(*s, True)) for s in I_BEAMS], False),
        ([((a, b, t, t), angle(a, b, t)) for a, b, t in ANGLES], True),
        ([(s, flanged(*s, False)) for s in CHANNELS], False),
    ]
    result = []
    for kind, (sections, principal) in enumerate(groups):
        for axis in (0, 1):
            for dims, plates in sections:
                i, z = strong_weak(plates, principal)[axis]
                result.append((2 * kind + axis, *dims, plates.area, i, math.sqrt(i / plates.area), z))
    return result


def write(folder):
    rows = entries()
    assert len(rows) <= CAPACITY, len(rows)
    files = {0: [], 1: []}
    for shape, h, b, t1, t2, area, i, r, z in rows:
        # Stored units: area mm2, I in 10^4 mm4 (cm4), i in mm, Z in 10^3 mm3 (cm3).
        area = round(area, 1)
        weight = round(area * STEEL_DENSITY * 1e-6, 2)
        i4, z3 = i / 1e4, z / 1e3
        if round(z3, 2) < MIN_MODULUS or round(r, 1) < MIN_RADIUS_MM:
            continue
        files[0].append("%3d %5.0f %5.0f %5.1f %5.1f %10.1f %10.2f %10.2f %10.1f %10.2f\n"
                        % (shape, h, b, t1, t2, area, weight, i4, r, z3))
        files[1].append("%3d %5.0f %5.0f %5.1f %5.1f %10.1f %10.1f %10.2f %10.1f %10.2f\n"
                        % (shape, h, b, t1, t2, area, round_half_up(SI_FACTOR * weight, 1), i4, r, z3))
    for unit, lines in files.items():
        with open(os.path.join(folder, "Wx4Buzai%d.dat" % unit), "w", newline="\n") as f:
            f.writelines(lines)
    return len(files[0])


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    print("%d members written to %s" % (write(out), os.path.normpath(out)))
