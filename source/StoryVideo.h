#pragma once
// The cutscene before a story week: the video of its key full screen, a
// skip hint in the corner that fades after a second, and then the week's
// first song. ACCEPT skips (the video sprite's own rule).
#include <memory>
#include <string>

#include "VideoHandler.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"

class StoryVideo : public flx::State {
 public:
  /// `path` is the video's key under the videos folder.
  explicit StoryVideo(std::string path, vlc::Api& api = vlc::realApi());

  std::string path;
  std::shared_ptr<VideoHandler> video;
  std::shared_ptr<flx::Sprite> skipHint;

  std::string_view stateName() const override { return "StoryVideo"; }
  void create() override;

 private:
  /// Straight into the play state, without a transition.
  void onDone();

  vlc::Api& api_;
};
