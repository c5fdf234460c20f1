#pragma once
// The timing-offset calibration: a song at a steady 100 beats per minute
// counts in, then every key pressed inside its tap window counts as a tap on
// the beat. The truncated average distance of the taps from their nearest
// beats is shown as it changes and, at the end, stored as the note offset;
// the other settings stay as they are. Always returns to a new settings
// menu.
//
// Now and then (or when the settings menu forces it) the screen shows its
// pixel-art variant, with its own song and sounds; seeing it sets the save
// key "ee1", after which the settings menu explains how to force either.
#include <array>
#include <memory>
#include <string>

#include "MusicBeatState.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "flx/timer/Timer.h"

namespace config {

class AutoOffsetState : public MusicBeatState {
 public:
  /// Set by the settings menu before it opens the screen: 1 forces the
  /// pixel variant, −1 forbids it, 0 leaves it to chance.
  static inline int forceEasterEgg = 0;

  /// Draws the variant: pixel art for about one screen in a hundred.
  AutoOffsetState();

  bool easterEgg = false;
  /// The result texts' fonts: normal, pixel.
  const std::array<std::string, 2> font;
  int hitBeats = 0;
  /// Milliseconds.
  int offsetTotal = 0;
  /// offsetTotal / hitBeats, truncated toward zero: the result.
  int offsetCalc = 0;
  bool started = false;
  /// The count-in has begun: ESCAPE and ENTER may end the calibration.
  bool canExit = false;
  /// The end sequence has been asked for.
  bool endOfSong = false;
  /// exit has run.
  bool ending = false;

  std::shared_ptr<flx::Sprite> bg;
  std::shared_ptr<flx::Sprite> speakers = std::make_shared<flx::Sprite>(0, 0);
  std::shared_ptr<flx::Text> offsetText;
  std::shared_ptr<flx::Text> previousText;
  std::shared_ptr<flx::Text> descText;

  std::string_view stateName() const override { return "config::AutoOffsetState"; }
  void create() override;
  void update(double elapsed) override;

  /// The four count-in sounds a beat apart, each bumping the speaker.
  void countdown();
  /// One tap at the current song position.
  void hitBeat();
  /// Fades the texts out, then exits; only the first call acts.
  void endSong();
  /// Stores the result and leaves; only the first call acts.
  void exit();

  /// The screen's sound and music keys end with this.
  std::string suffix() const { return easterEgg ? "-pixel" : ""; }

  static void resetStatics() { forceEasterEgg = 0; }

 private:
  void buildBackground();
  void buildSpeaker();
  void startSong();
  void bump();

  std::shared_ptr<flx::Timer> countdownTimer_ = std::make_shared<flx::Timer>(*this);
  std::shared_ptr<flx::Timer> autoEndTimer_ = std::make_shared<flx::Timer>(*this);
  std::shared_ptr<flx::Timer> exitTimer_ = std::make_shared<flx::Timer>(*this);
  bool autoEndScheduled_ = false;
  bool endSongStarted_ = false;
  /// Without its song the screen only waits to be left, and leaving keeps
  /// the offset that was set before.
  bool songMissing_ = false;
};

}  // namespace config
