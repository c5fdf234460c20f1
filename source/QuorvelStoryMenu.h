#pragma once
// The story mode's week menu: three tall week buttons side by side, the
// highlighted week's title and a difficulty label between two arrows. LEFT,
// RIGHT and the mouse pick the week, UP and DOWN the difficulty; ACCEPT or a
// click starts the week behind two closing shutters, the first week through
// its cutscene. The third week is locked until the save says otherwise:
// choosing it then only shakes the screen. BACK returns to the main menu.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "QuorvelMenuButton.h"
#include "QuorvelMenuButtonSlide.h"
#include "flx/display/Group.h"
#include "flx/display/Sprite.h"
#include "flx/text/Text.h"
#include "flx/timer/Timer.h"
#include "libvlc/Api.h"

class QuorvelStoryMenu : public MusicBeatState {
 public:
  /// The week titles and their songs in playing order, by week index.
  static inline const std::vector<std::string> weekData = {"Quorvel", "Canned Soda Conjurer",
                                                           "Store-Stop Skirmish"};
  static inline const std::vector<std::vector<std::string>> weekSongList = {
      {"Popped", "Fizzed", "Glamour"}, {"Vervain", "Canned", "Intoxication"}, {"Flamebrain"}};

  /// Builds the first two week buttons (the third's image depends on the
  /// save, read in create).
  QuorvelStoryMenu();

  std::shared_ptr<QuorvelMenuButton> qzvWeek;
  std::shared_ptr<QuorvelMenuButton> mdmWeek;
  std::shared_ptr<QuorvelMenuButton> bastiWeek;
  /// The highlighted week, 0 to 2.
  int selected = 0;
  /// The week being started.
  int curWeek = 0;
  /// 0 easy, 1 normal, 2 hard.
  int curDifficulty = 1;
  /// Set once the menu has asked to be left; input is ignored then.
  bool transitioning = false;
  std::shared_ptr<flx::Text> txtWeekTitle;
  std::shared_ptr<flx::Group<flx::Basic>> difficultySelectors;
  std::shared_ptr<flx::Sprite> leftArrow;
  std::shared_ptr<flx::Sprite> sprDifficulty;
  std::shared_ptr<flx::Sprite> rightArrow;
  /// The library the first week's cutscene plays through.
  vlc::Api* videoApi = &vlc::realApi();

  std::string_view stateName() const override { return "QuorvelStoryMenu"; }
  void update(double elapsed) override;
  void create() override;

  /// Starts the week in `selected` at `curDifficulty`, or refuses a
  /// locked one.
  void accept();
  /// Mouse down on a week: select it and accept.
  void onClick(QuorvelMenuButton& button);
  /// Pointer onto a week: select it.
  void onHover(QuorvelMenuButton& button);
  void onClickSlide(QuorvelMenuButtonSlide& button);
  /// Steps the difficulty by `change`, wrapping, and shows its label.
  void changeDifficulty(int change = 0);

  /// The video key of the first week's cutscene: the rare placeholder
  /// (about one launch in sixteen, or while DELETE is held), else the real one.
  static std::string firstWeekCutscene();

 private:
  static bool thirdWeekUnlocked();
  void showSelection();
  void closeShutters();
  /// 0.7 s after a confirmation: into the cutscene or the play state.
  void launch();

  std::array<std::shared_ptr<QuorvelMenuButton>, 3> buttons_;
  std::shared_ptr<flx::Timer> launchTimer_ = std::make_shared<flx::Timer>(*this);
};
