#pragma once

namespace gfx {

/// How a drawn pixel combines with what is below. The backends map the modes
/// they lack to the closest one they have (see SdlRenderer).
enum class BlendMode { NORMAL, ADD, MULTIPLY, OVERLAY, SCREEN };

}  // namespace gfx
