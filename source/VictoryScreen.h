#pragma once
// The end of the week that finishes on "Glamour": the week is graded by the
// notes missed over its songs. A drifting pattern, the result's picture
// fading in after two seconds, its description typed out under it, and then
// a prompt; only the ENTER key itself returns to the main menu, and only
// once the description has been typed.
#include <memory>
#include <string>
#include <string_view>

#include "MusicBeatState.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "flx/text/TypeText.h"

class VictoryScreen : public MusicBeatState {
 public:
  std::string_view stateName() const override { return "VictoryScreen"; }

  /// Notes missed over the songs of the current story week; the story menu
  /// resets it when a week starts.
  static inline int misses = 0;

  /// The picture and description of a week with `misses` misses.
  struct Result {
    std::string picture;
    std::string description;
  };
  static Result resultFor(int misses);

  /// ENTER is honoured: the description has been typed out.
  bool canExit = false;
  std::string string;
  std::shared_ptr<flx::Text> skipText;
  std::shared_ptr<flx::Sprite> picture;
  std::shared_ptr<flx::TypeText> description;
  /// Set once ENTER has asked for the switch.
  bool leaving = false;

  void create() override;
  void update(double elapsed) override;

 private:
  void startTyping();
};
