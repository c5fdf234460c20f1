/*
 * Plays the event in stages that hand over through callbacks. throwAndCatch takes the camera and
 * both characters off their automatic behaviour and starts the two poses; a timer later turns the
 * camera to the dancer. The end of the dancer's animation, not that timer, leads to catchFinished,
 * which gives the characters back their automatic dances but leaves the camera's switches off.
 */
#include "play/ThrowAndCatch.h"

#include <string>
#include <vector>

#include "Character.h"
#include "Conductor.h"
#include "Paths.h"
#include "flx/core/G.h"
#include "flx/sound/SoundFrontEnd.h"
#include "play/CameraMotion.h"
#include "play/SongEventHost.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

namespace play {

namespace {

/// The dancer back where it stood, free to dance again.
void catchFinished(SongEventHost& host) {
  Character& dancer = host.dancer();
  // Undoes the 200 that throwAndCatch took off x, so the two amounts must stay equal. Automatic
  // dancing is back on before this short delay has passed.
  host.makeTimer()->start(0.21, [&host](flx::Timer&) {
    host.dancer().x += 200;
    TRACE("back 2 pos");
  });
  dancer.canAutoAnim = true;
  host.opponent().canAutoAnim = true;
  // Left in place, the callback could run at the end of a later animation and shift the dancer
  // another 200.
  dancer.animation.finishCallback = nullptr;
  // The left dance opens on frame 30 and goes on with 0 to 14, 16 frames in all; the right one
  // takes 15 to 29.
  std::vector<int> left = {30};
  for (int frame = 0; frame <= 14; ++frame) left.push_back(frame);
  std::vector<int> right;
  for (int frame = 15; frame <= 29; ++frame) right.push_back(frame);
  dancer.animation.addByIndices("danceLeft", "GF Dancing Beat0", left, "", 24, false);
  dancer.animation.addByIndices("danceRight", "GF Dancing Beat0", right, "", 24, false);
}

}  // namespace

void throwAndCatch(SongEventHost& host) {
  CameraMotion& camera = host.camera();
  Character& opponent = host.opponent();
  Character& dancer = host.dancer();
  camera.autoCam = false;
  camera.autoZoom = false;
  // Four beats, turned from milliseconds into seconds: a crochet of 500 gives a zoom of 2 s.
  camera.zoomWorld(1, 4 * Conductor::crochet / 1000, flx::Ease::quintOut);
  const flx::Point thrower = opponent.getMidpoint();
  camera.move(thrower.x + 450, thrower.y + 100, 1.9, flx::Ease::quintOut, "dad");
  // Cached now so that the sound is ready when the timer plays it.
  flx::SoundFrontEnd::cache(Paths::sound("catch"));

  opponent.canAutoAnim = false;
  opponent.playAnim("throw");
  dancer.canAutoAnim = false;
  dancer.animation.play("catch", true);
  dancer.x -= 200;

  // The host's timer stops when the host goes.
  host.makeTimer()->start(2.5, [&host](flx::Timer&) {
    playSound("catch");
    // Measured when the timer fires, so it takes in wherever the dancer stands by then.
    const flx::Point catcher = host.dancer().getMidpoint();
    host.camera().move(catcher.x, catcher.y, 1.9, flx::Ease::quintOut, "gf");
    TRACE("catch thing");
  });

  // The dancer may outlive the host: it asks for it, it does not keep it.
  dancer.animation.finishCallback = [weak = host.weakHost()](const std::string&) {
    if (const std::shared_ptr<SongEventHost> alive = weak.lock()) catchFinished(*alive);
  };
}

}  // namespace play
