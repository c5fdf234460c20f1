#pragma once
// An animated figure of the play state, built from a character key: the
// opponent who sings the opponent's notes, the girlfriend figure who bops to
// the beat, and (through Boyfriend) the player's figure. It is driven by
// animation name; by itself it returns an opponent to its rest pose after it
// has sung long enough, restarts some idles from a fixed frame, and can float
// up and down.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "flx/core/SharedCallback.h"
#include "flx/display/Sprite.h"

class Character : public flx::Sprite {
 protected:
  /// Only the factories make figures, so that construction can end with the
  /// figure's own `dance`.
  struct Token {
    explicit Token() = default;
  };

 public:
  /// Builds the figure at (x, y) from the character table. A key the table
  /// does not have gives a figure without sheet and animations, which every
  /// operation here accepts.
  static std::shared_ptr<Character> create(double x, double y, const std::string& character = "bf",
                                           bool isPlayer = false);

  Character(Token, double x, double y, const std::string& character, bool isPlayer);

  /// While true, `dance` leaves figures of other than girlfriend-type keys
  /// alone, so that an animation started by the stage events plays out.
  /// False at program start (initStatics); a play state must clear it when
  /// it starts, so that one ended mid-animation does not hold the next.
  static inline bool overrideAnim = false;

  /// The drawing offset [x, y] of each animation.
  std::map<std::string, std::array<double, 2>> animOffsets;
  /// Shown in the offset editor: `dance` and `idleEnd` act only when asked to
  /// ignore it.
  bool debugMode = false;
  /// Stands on the player's side: mirrored, and never sent back to rest by
  /// the opponent's sing-time rule.
  bool isPlayer = false;
  std::string curCharacter = "bf";
  /// Tried first after each requested name ("danceLeft" + "-soda").
  std::string animMod;
  /// Seconds spent in sing animations since the last reset.
  double holdTimer = 0;
  /// False stops the girlfriend-type keys from dancing.
  bool canAutoAnim = true;
  bool floating = false;
  /// True after "danceRight", false after "danceLeft".
  bool danced = false;

  void update(double elapsed) override;
  /// One dance move: the next half of the two-part dance, or "idle".
  virtual void dance(bool ignoreDebug = false);
  /// Jumps to the last frame of the rest animation.
  virtual void idleEnd(bool ignoreDebug = false);

  /// Plays `name` + `animMod` when the figure has it, else `name`; then draws
  /// at the offset of whatever animation is current now.
  void playAnim(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
  /// Plays the sing animation of `lane` (0 "singLEFT", 1 "singDOWN", 2
  /// "singUP", 3 "singRIGHT") + `suffix` ("miss", "-alt"), forced; nothing
  /// for a lane outside 0..3.
  void sing(int lane, const std::string& suffix = "");
  /// Stores [x, y] as the offset of `name`, replacing an earlier one.
  void addOffset(const std::string& name, double x = 0, double y = 0);
  /// The finish callback: the idles of "emmi" and "emmimdm" run on from frame 8.
  void animationEnd(const std::string& name);

  /// Moves up by `offset` and down again, each half taking `time` seconds,
  /// until floatStop; the loop always ends after a downward half.
  void floatStart(int offset, double time);
  void floatUp(int offset, double time);
  void floatDown(int offset, double time);
  void floatStop();

 protected:
  /// Builds a figure and finishes it once it is whole, so that the first
  /// `dance` is the figure's own.
  template <typename Figure, typename... Args>
  static std::shared_ptr<Figure> build(Args&&... args) {
    auto figure = std::make_shared<Figure>(Token{}, std::forward<Args>(args)...);
    figure->finishConstruction();
    return figure;
  }

  /// Plays the last frame of `name`, forced: a figure at rest.
  void restOn(const std::string& name);

 private:
  void loadFromTable();
  void finishConstruction();
  /// Mirrors a player figure; one that is not a "bf" key swaps its left and
  /// right sing frames, so it still points the right way.
  void applyPlayerRule();
  void swapFrames(const std::string& first, const std::string& second);
  /// Tweens y to `targetY` (and alpha to 1) over `time`, then runs `then`.
  void floatHalf(double targetY, double time, flx::SharedCallback<void(Character&)> then);
};
