#pragma once
// One named animation of a sprite: a list of frame indices into the
// sprite's frame collection, played at a frame rate, looped or once.
#include <string>
#include <vector>

namespace flx {

class AnimationController;

class Animation {
 public:
  Animation(AnimationController& parent, std::string name, std::vector<int> frames,
            double frameRate, bool looped, bool flipX, bool flipY);

  const std::string name;
  /// Indices into the sprite's frames. Assignable; keep curFrame in range
  /// by setting it afterwards.
  std::vector<int> frames;
  bool looped;
  bool flipX;
  bool flipY;
  bool paused = false;
  /// True until played, and again once a non-looped run reached its end.
  bool finished = true;

  int numFrames() const { return static_cast<int>(frames.size()); }
  bool reversed() const { return reversed_; }

  double frameRate() const { return frameRate_; }
  /// A rate of 0 (or less) holds the first shown frame: delay becomes 0.
  void setFrameRate(double frameRate);
  double delay() const { return delay_; }

  /// The position in `frames`, 0 ≤ curFrame < numFrames.
  int curFrame() const { return curFrame_; }
  /// Clamps into range and shows that frame on the sprite.
  void setCurFrame(int frame);
  /// The frame-collection index shown now (−1 when the list is empty).
  int frameIndex() const;

  /// Starts (or, without force, keeps) playing; `frame` counts from the end
  /// when reversed. Returns true when the animation was (re)started.
  bool play(bool force = false, bool reversed = false, int frame = 0);
  /// Advances by whole frame delays; returns true when this call finished a
  /// non-looped run.
  bool update(double elapsed);
  void pause() { paused = true; }
  void resume() { paused = false; }
  /// Ends the run where it is.
  void stop();
  /// Stops and rewinds to the first frame of the play direction.
  void reset();

 private:
  void advance();

  AnimationController& parent_;
  double frameRate_ = 0;
  double delay_ = 0;
  double timer_ = 0;
  int curFrame_ = 0;
  bool reversed_ = false;
};

}  // namespace flx
