#pragma once

namespace flx {

/// Which axes an operation works on (screenCenter, shake).
enum class Axes { X, Y, XY };

inline constexpr bool hasX(Axes axes) { return axes != Axes::Y; }
inline constexpr bool hasY(Axes axes) { return axes != Axes::X; }

}  // namespace flx
