#pragma once
// The game's logo and the soda can motif that the title, menus and
// transition share.
#include <cairo.h>

#include <string>

#include "images/Color.h"

namespace assetgen::images {

/// The logo lettering with its can and bubbles, fitted into the box;
/// `bump` (0..1) swells it on the beat.
void drawLogo(cairo_t* cr, double x, double y, double w, double h, double bump);

/// A can silhouette path (no paint) centred on (cx, cy), `w` x `h`.
void canPath(cairo_t* cr, double cx, double cy, double w, double h);

/// A painted soda can with a label colour.
void drawCan(cairo_t* cr, double cx, double cy, double w, double h, const Color& label, double tilt = 0);

/// Rising bubbles over a box, placed from a seed so frames can animate them.
void drawBubbles(cairo_t* cr, double x, double y, double w, double h, int count, double phase, const Color& c);

}  // namespace assetgen::images
