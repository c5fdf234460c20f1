#pragma once
// The four lanes' colours and the arrow shape that notes, receptors,
// lights and menu arrows share.
#include <cairo.h>

#include <array>

#include "images/Color.h"

namespace assetgen::images {

/// Lane order: 0 left, 1 down, 2 up, 3 right.
inline constexpr std::array<Color, 4> laneColors = {Color::hex(0xB35CFF), Color::hex(0x38C6FF), Color::hex(0x3FE07F),
                                                    Color::hex(0xFF4F6D)};

/// Rotation (radians) that turns an up-pointing arrow towards the lane.
double laneAngle(int lane);

/// A chunky arrow path centred on (cx, cy), `size` across, pointing up
/// before `angle` turns it.
void arrowPath(cairo_t* cr, double cx, double cy, double size, double angle);

}  // namespace assetgen::images
