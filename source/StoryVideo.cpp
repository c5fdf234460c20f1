/*
 * Adds the video before the hint so that the hint is drawn over it, and lets the video's finish
 * callback, run at its end, on a failure or after a skip, open the play state.
 */
#include "StoryVideo.h"

#include "Paths.h"
#include "PlayState.h"
#include "flx/core/G.h"
#include "flx/tween/Tween.h"

StoryVideo::StoryVideo(std::string path, vlc::Api& api) : path(std::move(path)), api_(api) {}

void StoryVideo::create() {
  flx::State::create();

  video = std::make_shared<VideoHandler>(0, 0, api_);
  video->playMP4(Paths::video(path), [this] { onDone(); }, false, true);
  add(video);

  skipHint = std::make_shared<flx::Sprite>(0, 0, Paths::image("space2skip"));
  skipHint->y = flx::G::height() - skipHint->height;
  add(skipHint);
  flx::Tween::tween(skipHint, {{"alpha", 0}}, 2, {.startDelay = 1});
}

void StoryVideo::onDone() { flx::G::switchState(std::make_shared<PlayState>()); }
