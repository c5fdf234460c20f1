/*
 * Carries a video from start to clean-up: playDesktopMP4 sets up the bridge, update waits until
 * the bridge is ready, makes a graphic of the video's size and then copies frames into it at a
 * limited rate. The end, a failure and a skip all meet in finish, which runs the callback and then
 * vlcClean. vlcBitmap stays set after the clean-up, so vlcClean can run more than once for one
 * video, as it does on a skip.
 */
#include "VideoHandler.h"

#include <cstring>

#include "PlayerSettings.h"
#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "libvlc/Uri.h"
#include "rt/Trace.h"

VideoHandler::VideoHandler(double x, double y, vlc::Api& api) : flx::Sprite(x, y), api_(api) {
  makeGraphic(0, 0, flx::Color(0x00000000));
}

VideoHandler::~VideoHandler() {
  if (vlcBitmap && !vlcBitmap->isDisposed) vlcClean();
}

void VideoHandler::playMP4(const std::string& location, FinishCallback finishCallback, bool repeat,
                           bool skipable) {
  playDesktopMP4(location, std::move(finishCallback), repeat, skipable, false, false);
}

void VideoHandler::playDesktopMP4(const std::string& location, FinishCallback finishCallback, bool repeat,
                                  bool skipable, bool inWindow, bool fullscreen) {
  this->skipable = skipable;
  finishCallback_ = std::move(finishCallback);

  vlcBitmap = std::make_shared<vlc::VlcBitmap>(api_);
  // The bridge's callbacks are cleared when it is disposed, which this
  // sprite does before it goes.
  vlcBitmap->onVideoReady = [this] { onVLCVideoReady(); };
  vlcBitmap->onComplete = [this] { finish(); };
  // A file that cannot be played ends the video at once.
  vlcBitmap->onError = [this] { finish(); };
  vlcBitmap->set_volume(flx::G::sound().volume());
  vlcBitmap->repeat = repeat ? -1 : 0;
  vlcBitmap->inWindow = inWindow;
  vlcBitmap->fullscreen = fullscreen;

  flx::G::displayList().addChildBelowMouse(vlcBitmap);
  vlcBitmap->play(checkFile(location));
  vlcBitmap->visible = false;
  waitingStart = true;
}

std::string VideoHandler::checkFile(const std::string& name) {
  // Both tests must hold: a file called "httpclip.mp4" has no colon and so still becomes a file
  // URI.
  if (name.find(':') != std::string::npos && (name.starts_with("file://") || name.starts_with("http"))) {
    return name;
  }
  return vlc::fileUri(name);
}

void VideoHandler::onVLCVideoReady() { TRACE("video loaded!"); }

void VideoHandler::finish() {
  // Moved out and cleared before the call, so a finish that comes again, even from inside the
  // callback, finds nothing to call.
  const FinishCallback callback = std::move(finishCallback_);
  finishCallback_ = nullptr;
  if (callback) callback();
  vlcClean();
}

void VideoHandler::vlcClean() {
  if (!vlcBitmap) return;
  vlcBitmap->stop();
  vlcBitmap->dispose();
  // The display list is reached through the engine, so it is left alone when there is no engine.
  if (flx::Engine::current()) flx::G::displayList().removeChild(*vlcBitmap);
  TRACE("Done!");
}

void VideoHandler::pause() {
  if (vlcBitmap) vlcBitmap->pause();
  paused = true;
}

void VideoHandler::resume() {
  if (vlcBitmap) vlcBitmap->resume();
  paused = false;
}

void VideoHandler::update(double elapsed) {
  flx::Sprite::update(elapsed);
  if (vlcBitmap) vlcBitmap->set_volume(muted ? 0 : flx::G::sound().volume());

  if (waitingStart && vlcBitmap && vlcBitmap->initComplete) {
    makeGraphic(vlcBitmap->bitmapData.width(), vlcBitmap->bitmapData.height(), flx::Color(0x00000000), true);
    waitingStart = false;
    startDrawing = true;
  }

  if (startDrawing && !paused) {
    // frameCount restarts at 0 and drops the surplus: at 144 updates a second (0.0069 s each)
    // every third one copies, giving 48 copies a second.
    if (frameCount >= 1.0 / MAX_FPS) {
      copyFrame();
      frameCount = 0;
    }
    frameCount += elapsed;
  }

  if (skipable && PlayerSettings::player1Controls().ACCEPT()) {
    finish();
    destroy();
  }
}

void VideoHandler::copyFrame() {
  gfx::Bitmap* target = pixels();
  if (!target || !vlcBitmap || vlcBitmap->framesCopied == framesShown_) return;
  framesShown_ = vlcBitmap->framesCopied;
  const gfx::Bitmap& source = vlcBitmap->bitmapData;
  // The copy below is one unscaled block, so a frame of another size is skipped.
  if (source.width() != target->width() || source.height() != target->height()) return;
  std::memcpy(target->data(), source.data(), static_cast<std::size_t>(source.pitch()) * source.height());
  graphic()->markDirty();
}

void VideoHandler::destroy() {
  vlcClean();
  flx::Sprite::destroy();
}
