#pragma once
// Draws a member of the cast whole: the figure plus what belongs to it
// (the dancers' seats), sized so the tallest part fits the given height.
#include <cairo.h>

#include <string>

#include "images/Catalogue.h"
#include "images/Figure.h"

namespace assetgen::images {

/// How much room a figure needs around its feet, in figure units
/// (100 = the body height): up for hats and flames, across for arms.
struct Extent {
  double up, across;
};
Extent extentOf(Cast cast);

/// Draws `cast` with its feet centred on (feetX, feetY), scaled so that
/// its extent fits `boxWidth` x `boxHeight` pixels. `prop` picks the
/// dancers' seat ("soda" for the crate, anything else the box); busts
/// leave the seat out.
void drawCast(cairo_t* cr, Cast cast, const Pose& pose, double feetX, double feetY, double boxWidth, double boxHeight,
              bool mirror, const std::string& prop = "", bool withSeat = true);

}  // namespace assetgen::images
