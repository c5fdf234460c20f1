/*
 * Decides how many drawings an animation needs and builds the pose for each. A caller takes a
 * count from distinctPoses or danceDrawing and passes it to poseFor with an index from 0 to count
 * - 1. poseFor turns these into a progress from 0 to 1, starts from the rest pose and overrides
 * only what the move changes. Looping moves use a sine of index / count instead, so that their
 * last drawing leads back into the first.
 */
#include "images/Poses.h"

#include <algorithm>
#include <cmath>

namespace assetgen::images {
namespace {

void setArm(double (&arm)[2], double upper, double lower) {
  arm[0] = upper;
  arm[1] = lower;
}

// The base of every pose poseFor returns: a field that a move does not set keeps the value from
// here or the default in Pose.
Pose rest() {
  Pose p;
  setArm(p.frontArm, 12, 24);
  setArm(p.backArm, 20, 130);  // the microphone at the chest
  return p;
}

// Sets the fields of one lane with absolute values, `s` scaling the strength of the gesture but
// not the direction of the gaze. Callers that adjust the result, as the miss does, must do so
// afterwards.
void singTowards(Pose& p, Lane lane, double s) {
  switch (lane) {
    case Lane::up:
      p.stretch = s;
      p.lean = -3 * s;
      p.headTilt = -12 * s;
      p.lookY = -1;
      setArm(p.frontArm, 95 + 20 * s, 130 + 35 * s);
      break;
    case Lane::down:
      p.crouch = 0.5 * s;
      p.lean = 12 * s;
      p.headTilt = 12 * s;
      p.lookY = 1;
      p.legSpread = 6 * s;
      setArm(p.frontArm, 40, 20);
      break;
    case Lane::right:  // forward
      p.lean = 9 * s;
      p.legSpread = 5 * s;
      p.lookX = 1;
      setArm(p.frontArm, 60 + 35 * s, 60 + 32 * s);
      break;
    case Lane::left:  // backward
      p.lean = -9 * s;
      p.legSpread = 5 * s;
      p.headTilt = -4 * s;
      p.lookX = -1;
      setArm(p.frontArm, -30 - 60 * s, -40 - 58 * s);
      break;
    case Lane::none:
      break;
  }
}

}  // namespace

bool cycles(Move move) { return move == Move::laugh || move == Move::deadLoop; }

int distinctPoses(Move move, int frames, bool large) {
  int n = 1;
  switch (move) {
    case Move::idle:
      // Two frames share a drawing, rounded up: 7 or 8 frames both give 4.
      n = large ? 5 : (frames + 1) / 2;
      break;
    case Move::sing:
    case Move::miss:
      n = large ? 1 : 2;
      break;
    case Move::scared:
      n = 2;
      break;
    case Move::throwCan:
      n = large ? 6 : 12;
      break;
    case Move::laugh:
      n = large ? 4 : 6;
      break;
    case Move::hey:
      n = 4;
      break;
    case Move::attack:
      n = 3;
      break;
    case Move::cheer:
      n = 5;
      break;
    case Move::catchCan:
      n = 7;
      break;
    case Move::dance:
      n = 8;
      break;
    case Move::deadLoop:
      n = 6;
      break;
    default:
      // Rounds down, so a single frame gives 0 here and relies on the clamp below.
      n = frames / 2;
  }
  // There can't be more drawings than frames: a cheer of 3 frames gets 3, not 5. `frames` must be
  // at least 1, as std::clamp needs an upper bound no lower than the lower one.
  return std::clamp(n, 1, frames);
}

DanceDrawing danceDrawing(int frame, bool large) {
  const int half = (frame < 15 || frame == 30) ? 0 : 1;
  // `k` is the place within the half and `n` its length. On the left, frame 30 becomes 0 and
  // frames 0 to 14 become 1 to 15; on the right, 15 to 29 become 0 to 14.
  const int k = half == 0 ? (frame == 30 ? 0 : frame + 1) : frame - 15, n = half == 0 ? 16 : 15;
  const int count = distinctPoses(Move::dance, n, large);
  // Spreads the frames over the drawings, rounding to the nearest so both ends are hit exactly.
  // With 8 drawings, frame 7 has k 8 and gives (8 * 7 + 7) / 15 = 4, and the last frame of either
  // half gives 7.
  return {half, (k * (count - 1) + (n - 1) / 2) / (n - 1), count};
}

Pose poseFor(Move move, Lane lane, int index, int count, const std::string& variant, int half) {
  // A single drawing counts as the start, which also avoids dividing by zero.
  const double t = count > 1 ? double(index) / (count - 1) : 0;
  Pose p = rest();
  switch (move) {
    case Move::idle: {
      // a bounce on the beat that settles into the rest pose
      const double b = (1 - t) * (1 - t);
      // `b` falls quickly and then eases out: 1, 0.25 and 0 at the start, middle and end. At 0 the
      // front arm is back at the 12 and 24 of rest().
      p.crouch = 0.22 * b;
      p.headTilt = 6 * b;
      p.hairSwing = 0.6 * b;
      setArm(p.frontArm, 12 + 14 * b, 24 + 30 * b);
      p.flicker = t;
      break;
    }
    case Move::sing: {
      // The first drawing is the full hit; later ones ease back to 85 percent and are held.
      const double s = index == 0 ? 1.0 : 0.85;
      singTowards(p, lane, s);
      p.pointing = true;
      p.face = index == 0 ? Face::singWide : Face::sing;
      p.hairSwing = lane == Lane::left ? 0.6 : -0.6;
      p.flicker = t * 0.5;
      break;
    }
    case Move::miss: {
      // a flinch: the colour drains, eyes squeeze shut, the free arm
      // comes up to shield the face
      singTowards(p, lane, 0.35);
      p.darken = index == 0 ? 0.85 : 1.0;
      p.face = Face::hurt;
      p.shake = index == 0 ? -1.5 : 1.5;
      // Leans back on top of the lane's own lean: singing down at 0.35 gives 4.2, so the result is
      // -0.8. The arm set next replaces the lane's arm, so both must follow singTowards.
      p.lean -= 5;
      setArm(p.frontArm, 70, 175);
      p.flicker = 0.3;
      break;
    }
    case Move::hey:
      p.face = Face::happy;
      p.crouch = 0.12 * (1 - t);
      p.stretch = 0.3 * t;
      setArm(p.frontArm, 80 + 30 * std::min(1.0, t * 2), 110 + 40 * std::min(1.0, t * 2));
      break;
    case Move::attack:
      p.face = Face::grin;
      p.lean = 6 + 10 * t;
      setArm(p.frontArm, 60 + 40 * t, 50 + 45 * t);
      break;
    case Move::scared:
      p.face = Face::worried;
      p.crouch = 0.2;
      p.shake = index == 0 ? -2 : 2;
      setArm(p.frontArm, 140, 200);
      break;
    case Move::die: {
      // The fall is over halfway through, while the fade runs from 0.25 to 0.85 of the move.
      const double fall = std::min(1.0, t * 2);
      p.crouch = fall;
      p.lean = 22 * fall;
      p.headTilt = 28 * fall;
      p.face = t < 0.3 ? Face::hurt : Face::dead;
      p.fade = std::clamp((t - 0.25) / 0.6, 0.0, 1.0);
      p.mic = false;
      setArm(p.frontArm, 10 + 20 * fall, 5);
      setArm(p.backArm, -10, -5);
      break;
    }
    case Move::deadLoop:
      // Crouch, lean, fade and both arms equal the last values of the die move, so the loop takes
      // over without a jump. Only the head and the glow keep moving.
      p.crouch = 1;
      p.lean = 22;
      p.headTilt = 28 + 2 * std::sin(2 * M_PI * index / count);
      p.face = Face::dead;
      p.fade = 1;
      p.mic = false;
      p.glowAmount = 0.25 + 0.2 * std::sin(2 * M_PI * index / count);
      setArm(p.frontArm, 30, 5);
      setArm(p.backArm, -10, -5);
      break;
    case Move::deadConfirm: {
      // Starts from the crouch, lean and arms of deadLoop and is upright after a quarter of the
      // move. The glow takes the whole move to go out.
      const double up = std::min(1.0, t * 4);
      p.crouch = 1 - up;
      p.lean = 22 * (1 - up);
      p.fade = 1 - up;
      p.glowAmount = 1 - t;
      p.face = up < 1 ? Face::shock : Face::happy;
      p.mic = false;
      setArm(p.frontArm, 30 + 85 * up, 5 + 150 * up);
      setArm(p.backArm, -10 - 140 * up, -5 - 165 * up);
      break;
    }
    case Move::throwCan: {
      p.face = Face::evilGrin;
      p.mic = false;
      // With 12 drawings, 0 to 4 wind up, 5 and 6 release and 7 to 11 follow through. The
      // follow-through begins with the lean and arm of the release, so those values must change
      // together.
      if (t < 0.45) {  // wind-up with the can held back
        const double w = t / 0.45;
        p.lean = -10 * w;
        p.canInFrontHand = true;
        setArm(p.frontArm, 40 - 160 * w, 120 - 280 * w);
      } else if (t < 0.6) {  // release
        p.lean = 12;
        setArm(p.frontArm, 110, 95);
        p.glowAmount = 0.4;
      } else {  // follow-through, then back upright
        const double r = (t - 0.6) / 0.4;
        p.lean = 12 * (1 - r);
        setArm(p.frontArm, 110 - 90 * r, 95 - 70 * r);
      }
      break;
    }
    case Move::laugh: {
      // One full sine wave over `count` drawings. Using index / count rather than `t` keeps the
      // last drawing from repeating the first.
      const double shake = std::sin(2 * M_PI * index / count);
      p.face = Face::laugh;
      p.lean = -10 + 3 * shake;
      p.headTilt = -14 + 4 * shake;
      p.stretch = 0.3 + 0.2 * shake;
      p.mic = false;
      p.hairSwing = shake;
      setArm(p.frontArm, 30, 100);
      setArm(p.backArm, -20, 60);
      break;
    }
    case Move::dance: {
      // two halves: a dip and sway to the left, then to the right; the
      // last frame of the right half is the rest pose
      const double side = half == 0 ? -1 : 1;
      // Zero at both ends and 1 in the middle, so each half starts and ends without sway and
      // `side` only mirrors it.
      const double dip = std::sin(t * M_PI);
      p.mic = false;
      p.crouch = 0.5 * dip;
      p.headTilt = side * 9 * dip;
      p.lean = side * 5 * dip;
      p.hairSwing = side * dip;
      p.kick = side * dip;
      p.lookX = side * 0.6;
      p.face = dip > 0.5 ? Face::happy : Face::neutral;
      setArm(p.frontArm, 25 + 20 * dip, 80 + 20 * dip);
      setArm(p.backArm, -15 - 10 * dip, 30);
      // Comes after the general arm, which it replaces to hold up the can.
      if (variant == "soda") {
        p.canInFrontHand = true;
        setArm(p.frontArm, 50 + 20 * dip, 150 + 10 * dip);
      }
      p.flicker = t;
      break;
    }
    case Move::cheer: {
      const double up = std::min(1.0, t * 2.5);
      p.mic = false;
      p.face = Face::happy;
      p.crouch = 0.4 * (1 - up);
      // Whole numbers of half waves, so hair and kick are both back at zero in the last drawing.
      p.hairSwing = std::sin(t * 3 * M_PI);
      p.kick = std::sin(t * 4 * M_PI);
      setArm(p.frontArm, 60 + 55 * up, 90 + 75 * up);
      setArm(p.backArm, -60 - 90 * up, -90 - 85 * up);
      break;
    }
    case Move::catchCan: {
      p.mic = false;
      // The can appears in the hand from 0.45 on: with 7 drawings, the first three reach for it
      // and the other four hold it.
      if (t < 0.45) {
        p.face = Face::shock;
        p.lookY = -1;
        setArm(p.frontArm, 105 + 20 * t, 150);
      } else {
        const double s = (t - 0.45) / 0.55;
        p.face = Face::happy;
        p.canInFrontHand = true;
        p.crouch = 0.4 * std::sin(s * M_PI);
        setArm(p.frontArm, 110 - 50 * s, 150 - 10 * s);
      }
      break;
    }
  }
  return p;
}

}  // namespace assetgen::images
