/*
 * Runs the week selection: left and right choose a week, up and down a difficulty, and the mouse
 * shares the week selection. create builds the buttons, including the third, whose picture depends
 * on its unlock. accept checks the lock and reads the first chart before it commits; then it
 * stores the run, closes two black shutters and starts a timer. That timer calls launch, which
 * opens the cutscene or the song.
 */
#include "QuorvelStoryMenu.h"

#include <optional>

#include "Paths.h"
#include "PlayState.h"
#include "QuorvelMenu.h"
#include "sound/SoundEffects.h"
#include "story/StoryRun.h"
#include "story/StoryUnlocks.h"
#include "StoryVideo.h"
#include "flx/addons/Backdrop.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/camera/Camera.h"
#include "flx/tween/Ease.h"
#include "flx/core/G.h"
#include "flx/addons/GridOverlay.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/input/Mouse.h"
#include "flx/input/MouseEventManager.h"
#include "flx/core/Random.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/tween/Tween.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "title/TitleScreen.h"

namespace {

constexpr int kWeekWidth = 301;
constexpr int kWeekHeight = 709;
// With a height of 709 this leaves the same 5.5 margin below on a 720 high screen.
constexpr double kWeekY = 5.5;

// Gives "[a,b]" for two songs and "[]" for none; used for the trace output.
std::string joined(const std::vector<std::string>& songs) {
  std::string text;
  for (const std::string& song : songs) text += (text.empty() ? "" : ",") + song;
  return "[" + text + "]";
}

}  // namespace

// The third week's button is missing here because its picture depends on the unlock, which create
// looks up.
QuorvelStoryMenu::QuorvelStoryMenu()
    : qzvWeek(std::make_shared<QuorvelMenuButton>(30, kWeekY, "menu/story/qzvWeek", kWeekWidth, kWeekHeight, 0)),
      mdmWeek(std::make_shared<QuorvelMenuButton>(320, kWeekY, "menu/story/mdmWeek", kWeekWidth, kWeekHeight, 1)) {}

bool QuorvelStoryMenu::thirdWeekUnlocked() { return StoryUnlocks::thirdWeekUnlocked(); }

void QuorvelStoryMenu::create() {
  MusicBeatState::create();

  auto& sound = flx::G::sound();
  if (!sound.music || !sound.music->playing()) {
    sound.playMusic(Paths::music(title::TitleScreen::titleMusic), 0.75, true);
  }

  // Has to precede the deselect calls below, which read deselScale when they start their tween.
  qzvWeek->deselScale = 0.9;
  mdmWeek->deselScale = 0.9;

  auto backdrop = std::make_shared<flx::Backdrop>(
      flx::GridOverlay::createGrid(75, 75, 150, 150, true, 0xFF804D7A, 0xFF3A2433));
  backdrop->velocity.set(-20, 20);

  auto gradient = std::make_shared<flx::Sprite>(0, 0, Paths::image("menu/story/gradient"));
  gradient->blend = flx::BlendMode::MULTIPLY;

  // The picture is chosen once, when the menu is created, while accept asks for the unlock again.
  const std::string bastiKey = thirdWeekUnlocked() ? "menu/story/bastiButton" : "menu/story/bastiButtonLocked";
  bastiWeek = std::make_shared<QuorvelMenuButton>(610, kWeekY, bastiKey, kWeekWidth, kWeekHeight, 2);
  bastiWeek->deselScale = 0.9;
  // Filled only now that the third button exists; showSelection and the mouse registration both
  // work on this array.
  buttons_ = {qzvWeek, mdmWeek, bastiWeek};

  mdmWeek->deselect(0.01);
  bastiWeek->deselect(0.01);

  auto ui = Paths::getSparrowAtlas("campaign_menu_UI_assets");
  difficultySelectors = std::make_shared<flx::Group<flx::Basic>>();

  // Empty until the first update writes the week's title.
  txtWeekTitle = std::make_shared<flx::Text>(925, 150, 320, "", 32);
  txtWeekTitle->setFormat("VCR OSD Mono", 48, flx::Color::WHITE, flx::TextAlign::CENTER);
  txtWeekTitle->setAlpha(0.7);

  leftArrow = std::make_shared<flx::Sprite>(990, 420);
  leftArrow->setFrames(ui);
  leftArrow->animation.addByPrefix("idle", "arrow left");
  leftArrow->animation.play("idle");
  // A quarter turn makes the left arrow point up and, below, the right arrow point down, matching
  // the keys that change the difficulty.
  leftArrow->angle = 90;
  difficultySelectors->add(leftArrow);

  sprDifficulty = std::make_shared<flx::Sprite>(leftArrow->x + 15, leftArrow->y + 20);
  sprDifficulty->setFrames(ui);
  sprDifficulty->animation.addByPrefix("easy", "EASY");
  sprDifficulty->animation.addByPrefix("normal", "NORMAL");
  sprDifficulty->animation.addByPrefix("hard", "HARD");
  sprDifficulty->animation.play("easy");
  // Needs sprDifficulty with its animations registered, since it plays the label of curDifficulty
  // and sets its offset.
  changeDifficulty();
  difficultySelectors->add(sprDifficulty);

  // Stands 100 below the label's bottom edge: the label is at y 440, so a height of 70 puts this
  // arrow at 610.
  rightArrow = std::make_shared<flx::Sprite>(leftArrow->x, sprDifficulty->y + sprDifficulty->height + 100);
  rightArrow->setFrames(ui);
  rightArrow->animation.addByPrefix("idle", "arrow right");
  rightArrow->animation.play("idle");
  rightArrow->angle = 90;
  difficultySelectors->add(rightArrow);

  add(backdrop);
  add(gradient);
  add(qzvWeek);
  add(mdmWeek);
  add(bastiWeek);
  add(txtWeekTitle);
  // Added after the buttons, so the title and the difficulty selector are drawn over them.
  add(difficultySelectors);
  flx::G::mouse().setVisible(true);

  QuorvelMenuButton::listenToMouse(
      buttons_, [this](QuorvelMenuButton& pressed) { onClick(pressed); },
      [this](QuorvelMenuButton& hovered) { onHover(hovered); });
}

void QuorvelStoryMenu::update(double elapsed) {
  MusicBeatState::update(elapsed);
  // Rewritten every frame from `selected`, so hovering updates it too. It runs before the keys are
  // read, so a key press shows in the title one frame later.
  txtWeekTitle->setText(rt::toUpperCase(weekData[static_cast<std::size_t>(selected)]));

  const bool left = controls().LEFT_P();
  const bool right = controls().RIGHT_P();
  if ((left || right) && !transitioning) {
    // Both keys in one frame cancel out. The ends wrap: 2 + 1 = 3 becomes 0, and 0 - 1 = -1
    // becomes 2. A locked third week can still be selected; accept is what refuses it.
    if (right) ++selected;
    if (left) --selected;
    if (selected < 0) selected = 2;
    if (selected > 2) selected = 0;
    playSound("scrollMenu");
    showSelection();
  }

  if (controls().UP_P() && !transitioning) {
    playSound("scrollMenu");
    // Up goes towards easy and wraps from easy (0) to hard (2).
    changeDifficulty(-1);
  }
  if (controls().DOWN_P() && !transitioning) {
    playSound("scrollMenu");
    changeDifficulty(1);
  }

  if (controls().ACCEPT() && !transitioning) accept();

  // Still reached when accept has refused the week, because `transitioning` is then unset.
  if (controls().BACK() && !transitioning) {
    transitioning = true;
    playSound("cancelMenu");
    switchState(std::make_shared<QuorvelMenu>());
  }
}

void QuorvelStoryMenu::showSelection() { QuorvelMenuButton::selectOnly(buttons_, selected); }

// Meant for steps of one: stepping past an end lands on the opposite end, however large the step.
void QuorvelStoryMenu::changeDifficulty(int change) {
  curDifficulty += change;
  if (curDifficulty < 0) curDifficulty = 2;
  if (curDifficulty > 2) curDifficulty = 0;

  static const char* const labels[] = {"easy", "normal", "hard"};
  sprDifficulty->animation.play(labels[curDifficulty]);
  // The offset is subtracted when drawing, so "normal" is shifted 50 pixels further left than the
  // other two labels.
  sprDifficulty->offset.x = curDifficulty == 1 ? 70 : 20;
}

void QuorvelStoryMenu::accept() {
  // A locked week gives only a sound and a short shake; nothing is stored and the menu stays
  // usable.
  if (selected == 2 && !thirdWeekUnlocked()) {
    playSound("bastiLock", 0.6);
    flx::G::camera()->shake(0.01, 0.2);
    return;
  }

  // The chart is read first: a week whose chart cannot be read is not
  // started, and the menu stays as it was.
  const std::vector<std::string>& songs = weekSongList[static_cast<std::size_t>(selected)];
  const std::optional<rt::Value> chart = StoryRun::readFirstChart(songs, curDifficulty);
  if (!chart) return;

  // launch runs later and reads curWeek, so the week is fixed here, apart from the selection.
  curWeek = selected;
  StoryRun::begin(songs, curDifficulty, curWeek, *chart);
  TRACE(joined(songs));
  TRACE(joined(PlayState::storyPlaylist));

  flx::G::mouse().setVisible(false);
  transitioning = true;
  // Hovering can no longer move the selection while the shutters close.
  flx::G::mouseEvents().removeAll();
  playSound("confirmMenu");
  closeShutters();
  // 0.7 seconds outlasts the 0.6 second shutters, so the screen is fully black before it switches.
  launchTimer_->start(0.7, [this](flx::Timer&) { launch(); });
}

void QuorvelStoryMenu::closeShutters() {
  const double width = flx::G::width();
  const double height = flx::G::height();
  // Two full-screen sheets start just above and just below the screen and each travels half its
  // height. At a height of 720 the upper one stops at -360 and covers y 0 to 360, while the lower
  // one stops at 360 and covers the rest. Added last, they lie over the whole menu.
  for (double from : {-height, height}) {
    auto shutter = std::make_shared<flx::Sprite>(0, from);
    shutter->makeGraphic(static_cast<int>(width), static_cast<int>(height), flx::Color::BLACK);
    add(shutter);
    flx::Tween::tween(shutter, {{"y", from / 2}}, 0.6, {.ease = flx::Ease::quadOut});
  }
}

std::string QuorvelStoryMenu::firstWeekCutscene() {
  const double r = flx::G::random().float_(0, 1);
  // The draw is at most 0.064 about 6.4 % of the time; holding DELETE when the menu launches
  // forces the same choice.
  const bool placeholder = r <= 0.064 || flx::G::keys().pressed(flx::Key::DELETE);
  return placeholder ? "qzvPlaceholderCutscene" : "week1cutscene";
}

void QuorvelStoryMenu::launch() {
  if (flx::G::sound().music) flx::G::sound().music->stop();
  // Week 0 goes through its video first, for which `videoApi` must be set; the other weeks open
  // PlayState directly, using the run that accept stored.
  if (curWeek == 0) {
    switchState(std::make_shared<StoryVideo>(firstWeekCutscene(), *videoApi));
  } else {
    switchState(std::make_shared<PlayState>());
  }
}

void QuorvelStoryMenu::onClick(QuorvelMenuButton& button) {
  // Ignores a press that arrives once the menu is being left, so a run is not begun twice.
  if (transitioning) return;
  selected = button.ID;
  accept();
}

void QuorvelStoryMenu::onClickSlide(QuorvelMenuButtonSlide& button) {
  if (transitioning) return;
  selected = button.ID;
  accept();
}

void QuorvelStoryMenu::onHover(QuorvelMenuButton& button) {
  selected = button.ID;
  // The flag is tested before showSelection changes it, so only a change of week makes a sound.
  if (!button.selected) playSound("scrollMenu");
  showSelection();
}
