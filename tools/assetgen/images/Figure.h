#pragma once
// The cast's bodies: one parametric figure drawn from a character's look and
// a pose. Every sheet that shows a character (its animation sheet, portrait,
// health icon, menu silhouette) draws it through here, so a character looks
// the same everywhere.
#include <cairo.h>

#include "images/Color.h"

namespace assetgen::images {

enum class Hair { tuft, flameTips, longWaves, wild, flames, bob, none };
enum class Headwear { none, headphones, conjurerHat };
enum class Body { hoodie, robe, jacket, bot, seated };
enum class Face {
  neutral,
  sing,
  singWide,
  worried,
  hurt,
  happy,
  grin,
  annoyed,
  sad,
  shock,
  evilGrin,
  laugh,
  closed,
  dead,
  smug,
  sweat,
  bored
};

struct Look {
  Color skin, hair, hairShade, top, topTrim, bottom, shoes, eyes, accent;
  Hair hairStyle = Hair::tuft;
  Headwear headwear = Headwear::none;
  Body body = Body::hoodie;
  bool glowingEyes = false;  // the dark week's villains
  double headScale = 1.0;
  double bulk = 1.0;  // torso width factor
};

/// A pose in the figure's own frame, facing right: "forward" is +x.
/// Arm angles are in degrees: 0 hangs down, 90 points forward, 180 up,
/// -90 points backward. Lengths are in units of 1/100 of the body height.
struct Pose {
  double lean = 0;                // degrees, positive leans forward
  double crouch = 0;              // 0..1: knees bend and the hips sink
  double stretch = 0;             // 0..1: the body reaches up
  double headTilt = 0;            // degrees, positive nods forward/down
  double headLift = 0;            // extra neck length (units)
  double frontArm[2] = {10, 20};  // upper, lower
  double backArm[2] = {-10, -5};
  double legSpread = 0;  // units
  double kick = 0;       // seated dancers: feet swing (-1..1)
  double hairSwing = 0;  // -1..1
  double flicker = 0;    // 0..1 phase for flames and fizz
  Face face = Face::neutral;
  double lookX = 1, lookY = 0;  // pupils, -1..1
  bool mic = true;              // holds a microphone in the back hand
  bool canInFrontHand = false;  // a soda can held up
  bool pointing = false;        // the front hand points a finger along the arm
  double darken = 0;            // 0..1 the miss shade
  double fade = 0;              // 0..1 towards the ghostly death blue
  double glowAmount = 0;        // 0..1 a bright aura (death confirm, magic)
  double shake = 0;             // units of horizontal jitter (flinch)
};

/// Draws the figure with its feet centred on (footX, footY) and a body
/// `height` pixels tall; `mirror` turns it to face left.
void drawFigure(cairo_t* cr, const Look& look, const Pose& pose, double footX, double footY, double height,
                bool mirror);

/// How high an upright figure's shoulders stand above its feet, in units of
/// 1/100 of the body height: where a bust is cut.
double shoulderHeight(const Look& look, const Pose& pose);

/// Draws only the head with its face, centred on (cx, cy) with radius r:
/// health icons and portraits use it at large sizes.
void drawHead(cairo_t* cr, const Look& look, const Pose& pose, double cx, double cy, double radius, bool mirror);

}  // namespace assetgen::images
