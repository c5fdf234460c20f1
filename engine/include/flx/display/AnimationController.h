#pragma once
// A sprite's named animations and the one playing now (`curAnim`). The
// controller knows the sprite only as a list of named frames and a place to
// show a frame index, so its timing rules can be exercised on their own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flx/core/SharedCallback.h"
#include "flx/display/Animation.h"

namespace flx {

class AnimationController {
 public:
  /// What the animations index into: the owner's frames and its shown frame.
  class FrameSource {
   public:
    virtual int frameCount() const = 0;
    virtual std::string_view frameName(int index) const = 0;
    virtual void showFrame(int index) = 0;

   protected:
    ~FrameSource() = default;
  };

  explicit AnimationController(FrameSource& source) : source_(source) {}
  AnimationController(const AnimationController&) = delete;
  AnimationController& operator=(const AnimationController&) = delete;

  using FinishCallback = SharedCallback<void(const std::string& name)>;
  /// Called with the animation's name when a non-looped run ends (and at
  /// once when a 0-fps animation is played).
  FinishCallback finishCallback;

  /// The animation playing now, or null.
  Animation* curAnim() const { return curAnim_; }
  /// Name of curAnim, or empty.
  std::string name() const;
  bool finished() const { return curAnim_ == nullptr || curAnim_->finished; }
  bool paused() const { return curAnim_ != nullptr && curAnim_->paused; }

  /// The frames whose name starts with `prefix`, ordered by the number that
  /// follows the prefix (stable, so equal numbers keep atlas order). No
  /// matching frame adds nothing.
  void addByPrefix(const std::string& name, std::string_view prefix, double frameRate = 30,
                   bool looped = true, bool flipX = false, bool flipY = false);
  /// For each index, the first frame named prefix + number + postfix whose
  /// number reads as that index; indices without a frame are skipped, and an
  /// empty result adds nothing.
  void addByIndices(const std::string& name, std::string_view prefix,
                    const std::vector<int>& indices, std::string_view postfix,
                    double frameRate = 30, bool looped = true, bool flipX = false,
                    bool flipY = false);
  /// Frame-collection indices; those out of range are dropped.
  void add(const std::string& name, const std::vector<int>& frames, double frameRate = 30,
           bool looped = true, bool flipX = false, bool flipY = false);

  /// Plays `name` from `frame`. Without force, a current, unfinished
  /// animation of the same name and direction keeps running untouched. An
  /// unknown name changes nothing and traces.
  void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
  void pause();
  void resume();
  void stop();
  void reset();

  Animation* getByName(std::string_view name) const;
  bool exists(std::string_view name) const { return getByName(name) != nullptr; }
  /// Every animation, for when the frames they index are replaced.
  void destroyAnimations();

  /// The frame-collection index shown now.
  int frameIndex() const { return frameIndex_; }
  /// Shows that frame directly (wrapped into range), leaving curAnim as is.
  void setFrameIndex(int index);
  /// Name of the frame shown now, or empty without frames.
  std::string frameName() const;
  /// Shows the frame of that name; an unknown name traces and changes nothing.
  void setFrameName(std::string_view name);
  /// Stops any animation and shows a frame chosen by G::random().
  void randomFrame();

  void update(double elapsed);

  /// Lets an animation put its frame on the sprite.
  void showFrame(int index);

 private:
  void store(const std::string& name, std::vector<int> frames, double frameRate, bool looped,
             bool flipX, bool flipY);
  void fireFinish();

  FrameSource& source_;
  std::vector<std::unique_ptr<Animation>> animations_;
  Animation* curAnim_ = nullptr;
  int frameIndex_ = 0;
};

}  // namespace flx
