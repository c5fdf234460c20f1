#pragma once
// Small numeric helpers game code calls.

namespace flx::Math {

/// Maps value from [start1, stop1] onto [start2, stop2] (not clamped).
double remapToRange(double value, double start1, double stop1, double start2, double stop2);

/// floor(value * 10^precision + 0.5) / 10^precision.
double roundDecimal(double value, int precision);

/// Clamps value into [min, max].
double bound(double value, double min, double max);

/// a + ratio * (b - a).
double lerp(double a, double b, double ratio);

}  // namespace flx::Math
