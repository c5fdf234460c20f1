#pragma once
// Turns what an animation shows (a move, a lane, how far into it we are)
// into a figure pose. Poses are in the figure's own facing-right frame.
#include "images/Catalogue.h"
#include "images/Figure.h"

namespace assetgen::images {

/// How many distinct drawings an animation of `frames` frames gets; the
/// frames in between share them, which keeps sheets small. `large` sheets
/// (big canvases) get fewer so they stay within one texture.
int distinctPoses(Move move, int frames, bool large);
/// Moves that repeat their drawings in a cycle instead of stretching them
/// over the animation.
bool cycles(Move move);

/// The drawing a girlfriend-type dance frame shows. Dances are read by
/// index: danceLeft plays frames 30, 0..14 and danceRight 15..29, so frame
/// 30 opens the left half and 29 (the rest pose) closes the right one.
struct DanceDrawing {
  int half, index, count;
};
DanceDrawing danceDrawing(int frame, bool large);

/// The pose of drawing `index` of `count` for a move. `variant` is the
/// dance's prop ("soda" holds a can); `half` is 0 for danceLeft, 1 for
/// danceRight.
Pose poseFor(Move move, Lane lane, int index, int count, const std::string& variant = "", int half = 0);

}  // namespace assetgen::images
