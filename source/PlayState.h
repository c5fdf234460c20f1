#pragma once
// The play state: one song from its set-up through the countdown and the
// song to its end. A new play state is made for every song, restart and next
// song of a story week; what must outlive one song lives in the statics,
// which the menus set before they switch here.
//
// The frame reads the lanes, advances the song clock, spawns the next note
// once it is less than 1500 ms ahead (one a frame), scrolls and clips the
// live notes, plays the opponent's notes at their time and judges the
// player's input. The instrumental is the engine's music; the voices follow
// it and are pulled back onto it when they drift more than 20 ms.
//
// Sub-states (the pause menu, the game-over screen) read and change the
// running play state through `instance`.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Boyfriend.h"
#include "Character.h"
#include "ComboPopup.h"
#include "HealthIcon.h"
#include "MusicBeatState.h"
#include "Note.h"
#include "SongMetaTags.h"
#include "flx/addons/Bar.h"
#include "flx/camera/Camera.h"
#include "flx/tween/Ease.h"
#include "flx/core/Point.h"
#include "flx/display/Group.h"
#include "flx/display/Object.h"
#include "flx/sound/Sound.h"
#include "flx/display/Sprite.h"
#include "flx/display/SpriteGroup.h"
#include "flx/text/Text.h"
#include "flx/timer/Timer.h"
#include "flx/tween/Tween.h"
#include "flx/tween/TweenField.h"
#include "play/BeatRoutine.h"
#include "play/CameraMotion.h"
#include "play/Judge.h"
#include "play/JudgeReactions.h"
#include "play/LaneInput.h"
#include "play/PlayStateExit.h"
#include "play/ScoreLine.h"
#include "play/SongClock.h"
#include "play/SongEventHost.h"
#include "play/SongEvents.h"
#include "rt/Value.h"

class DialogueBox;

class PlayState : public MusicBeatState, private play::SongEventHost, private play::JudgeReactions {
  // What the camera, beat, input and judging names below are bound to;
  // declared first, so that they exist when those are.
  play::BeatRoutine routine_;
  play::CameraMotion camera_{*this, camGame, camHUD, camFollow};
  play::PlayerLanes input_;
  play::Judge judge_{*this, *this, startingSong};

 public:
  // ---- Class-wide: carried from the menus and from song to song ----------

  /// The chart of the song to play (a `Song` record); null until a menu
  /// or the chart editor sets it.
  static inline rt::Value SONG;
  static inline bool isStoryMode = false;
  /// The songs of the story week still to play, the current one first.
  static inline std::vector<std::string> storyPlaylist;
  /// 0 easy, 1 normal, 2 hard, 3 the fourth difficulty.
  static inline int storyDifficulty = 1;
  /// The week of the run; in free play, the week the song belongs to.
  static inline int storyWeek = 0;
  static inline int campaignScore = 0;
  /// Where leaving the play state leads: "freeplay", or the main menu.
  static inline std::string returnLocation = "main";
  /// Set by the chart editor's play-test from a section.
  static inline bool sectionStart = false;
  static inline int sectionStartPoint = 0;
  static inline double sectionStartTime = 0;
  /// Kept from one play state to the next when a song is in no stage list.
  static inline std::string curStage;
  /// The running play state, set by create and cleared when it goes.
  static inline PlayState* instance = nullptr;
  /// The camera target a story song hands to the next.
  static inline std::shared_ptr<flx::Object> prevCamFollow;

  static inline int& minCombo = play::Judge::minCombo;
  static inline const std::vector<std::string> mansionSongs = {"popped", "fizzed", "glamour",
                                                               "bubbly", "tonic",  "fe"};
  static inline const std::vector<std::string> storeSongs = {"flamebrain"};
  static inline const std::vector<std::string> vubmurderpact = {"vub"};
  static inline const std::vector<std::string> mansionevilSongs = {"vervain", "canned", "trippin",
                                                                   "shanty", "intoxication"};

  /// Puts every static back to its program-start value.
  static void resetStatics();

  PlayState() = default;
  ~PlayState() override;
  PlayState(const PlayState&) = delete;
  PlayState& operator=(const PlayState&) = delete;

  std::string_view stateName() const override { return "PlayState"; }
  /// The restarts of the pause menu: a new play state of the same song.
  std::shared_ptr<flx::State> makeFresh() override { return std::make_shared<PlayState>(); }

  // ---- Characters ---------------------------------------------------------

  std::shared_ptr<Character> dad;
  std::shared_ptr<Character> gf;
  std::shared_ptr<Boyfriend> boyfriend;

  // ---- Notes and lanes ----------------------------------------------------

  /// The spawned notes; hit and passed ones stay in it, destroyed.
  std::shared_ptr<flx::Group<Note>> notes;
  /// Every generated note not yet spawned, in ascending strumTime.
  std::deque<std::shared_ptr<Note>> unspawnNotes;
  /// Never drawn; its y is the receptor line.
  std::shared_ptr<flx::Sprite> strumLine;
  std::shared_ptr<flx::Group<flx::Sprite>> strumLineNotes;
  std::shared_ptr<flx::Group<flx::Sprite>> playerStrums;
  std::shared_ptr<flx::Group<flx::Sprite>> enemyStrums;
  /// The notes and the song's sounds exist.
  bool generatedMusic = false;
  std::string curSong;
  bool usesDialogue = false;
  bool resizeNotes = true;
  /// Per section: [the player has notes in it, the opponent has].
  std::vector<std::array<bool, 2>> sectionHaveNotes;
  bool sectionHasOppNotes = false;
  bool sectionHasBFNotes = false;
  /// The next story song's chart, for the songs that run on into it.
  rt::Value preloadedChart;

  // ---- Input: per direction, up, down, left, right -----------------------
  // The lanes' records of input_.

  int& upTime = input_.lanes[play::PlayerLanes::UP].time;
  int& downTime = input_.lanes[play::PlayerLanes::DOWN].time;
  int& leftTime = input_.lanes[play::PlayerLanes::LEFT].time;
  int& rightTime = input_.lanes[play::PlayerLanes::RIGHT].time;
  bool& upPress = input_.lanes[play::PlayerLanes::UP].press;
  bool& downPress = input_.lanes[play::PlayerLanes::DOWN].press;
  bool& leftPress = input_.lanes[play::PlayerLanes::LEFT].press;
  bool& rightPress = input_.lanes[play::PlayerLanes::RIGHT].press;
  bool& upRelease = input_.lanes[play::PlayerLanes::UP].release;
  bool& downRelease = input_.lanes[play::PlayerLanes::DOWN].release;
  bool& leftRelease = input_.lanes[play::PlayerLanes::LEFT].release;
  bool& rightRelease = input_.lanes[play::PlayerLanes::RIGHT].release;
  bool& upHold = input_.lanes[play::PlayerLanes::UP].hold;
  bool& downHold = input_.lanes[play::PlayerLanes::DOWN].hold;
  bool& leftHold = input_.lanes[play::PlayerLanes::LEFT].hold;
  bool& rightHold = input_.lanes[play::PlayerLanes::RIGHT].hold;
  bool autoplay = false;

  // ---- Judging, score and health ------------------------------------------
  // The judge's windows and score record.

  /// While set, a press that hits nothing counts as a wrong press.
  bool& canHit = judge_.strayPressesCount.open;
  int& noMissCount = judge_.strayPressesCount.generation;
  bool& invuln = judge_.invulnerable.open;
  int& invulnCount = judge_.invulnerable.generation;
  double& health = judge_.score.health;
  int& combo = judge_.score.combo;
  int& misses = judge_.score.misses;
  double& accuracy = judge_.score.accuracy;
  double& totalNotesHit = judge_.score.totalNotesHit;
  int& totalPlayed = judge_.score.totalPlayed;
  int& songScore = judge_.score.songScore;
  int& comboMultiplier = judge_.score.comboMultiplier;
  /// The accuracy is shown without decimals.
  bool shortTruncate = false;

  // ---- Song flow and clock -------------------------------------------------

  /// The song start does nothing while this is not 0.
  int startSongCooldown = 0;
  std::shared_ptr<flx::Sound> vocals;
  bool startingSong = false;
  bool startedCountdown = false;
  std::shared_ptr<flx::Timer> startTimer;
  bool paused = false;
  bool canPause = true;
  bool inCutscene = false;
  std::vector<std::string> dialogue = {":bf:strange code", ":dad:>:]"};
  std::shared_ptr<flx::Sprite> cutsceneSprite;

  // ---- Cameras and camera motion -------------------------------------------

  std::shared_ptr<flx::Camera> camGame;
  std::shared_ptr<flx::Camera> camHUD;
  std::shared_ptr<flx::Camera> camDialogue;
  std::shared_ptr<flx::Camera> camOverlay;
  std::shared_ptr<flx::Camera> camLights;
  std::shared_ptr<flx::SpriteGroup> lightSprites;
  std::vector<std::string> dumbassArray = {"LEFT", "DOWN", "UP", "RIGHT"};
  std::shared_ptr<flx::Object> camFollow;
  // The camera motion's state and the beat routine, in camera_ and routine_.
  /// "dad", "bf" or "gf".
  std::string& camFocus = camera_.focus;
  std::shared_ptr<flx::Tween>& camTween = camera_.moveTween;
  std::shared_ptr<flx::Tween>& camZoomTween = camera_.zoomTween;
  std::shared_ptr<flx::Tween>& uiZoomTween = camera_.hudZoomTween;
  bool& autoCam = camera_.autoCam;
  bool& autoZoom = camera_.autoZoom;
  bool& camZooming = routine_.camZooming;
  int& bopSpeed = routine_.bopSpeed;
  double& defaultCamZoom = camera_.defaultZoom;
  std::vector<int>& dadBeats = routine_.dadBeats;
  std::vector<int>& bfBeats = routine_.bfBeats;

  // ---- Heads-up display ----------------------------------------------------

  std::shared_ptr<flx::Sprite> healthBarBG;
  std::shared_ptr<flx::Bar> healthBar;
  std::shared_ptr<HealthIcon> iconP1;
  std::shared_ptr<HealthIcon> iconP2;
  std::shared_ptr<flx::Text> scoreTxt;
  std::shared_ptr<ComboPopup> comboUI;
  std::shared_ptr<SongMetaTags> meta;
  std::shared_ptr<flx::Sprite> totallyHotlineBarTop;
  std::shared_ptr<flx::Sprite> totallyHotlineBarBottom;
  std::vector<std::shared_ptr<flx::Sprite>> shitGroup;

  // ---- Notes and lanes: generation, scrolling, the opponent ---------------

  /// Every note of SONG into unspawnNotes, in time order; the voices.
  /// Neither argument is used.
  void generateSong(const std::string& dataPath, bool flag = true);
  /// The four receptors of side 0 (opponent) or 1 (player).
  void generateStaticArrows(int side);
  /// Positions, clips and removes every live note.
  void updateNote();
  /// Plays the opponent's notes whose time has come.
  void opponentNoteCheck();
  /// Ascending strumTime: -1, 0 or 1.
  static int sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);

  // ---- Input judging and scoring -------------------------------------------

  /// This frame's press, release and hold flags from player one's controls.
  void keyCheck();
  /// Judges the player's presses and holds.
  void keyShit();
  /// Plays the player's notes by itself.
  void keyShitAuto();
  void goodNoteHit(const std::shared_ptr<Note>& note);
  /// Rates a hit of a head note at `noteTime` and scores it.
  void popUpScore(double noteTime);
  void noteMiss(int direction = 1, double healthLoss = 0.04, bool playSound = true, bool ignoreInvuln = false,
                const std::shared_ptr<Note>& note = nullptr);
  void noteMissWrongPress(int direction = 1, double healthLoss = 0.0475, bool breakCombo = false,
                          const std::shared_ptr<Note>& note = nullptr);
  /// The wrong presses of this frame.
  void badNoteCheck();
  /// The combo's score multiplier.
  void checkCombo();
  void updateAccuracy();
  static bool inRange(double a, double b, double tolerance);
  void setBoyfriendInvuln(double time = 1.0 / 12);
  void setCanMiss(double time = 1.0 / 6);
  /// Rounded half up to `precision` decimals.
  static double truncateFloat(double number, int precision);

  /// Re-centres a receptor's offsets; a confirming receptor is drawn 14 px
  /// further up and left.
  static void centreReceptorOffsets(flx::Sprite& receptor);


  // ---- Set-up, frame and song flow -----------------------------------------

  void create() override;
  void update(double elapsed) override;
  /// The pause key: the song halts under the pause menu, still drawn.
  void openPauseMenu();
  /// Empty health: the tracks stop and only the game-over screen is drawn.
  void openGameOver();
  void openSubState(std::shared_ptr<flx::SubState> subState) override;
  void closeSubState() override;
  /// Resynchronises voices that drifted more than 20 ms, then the base's step.
  void stepHit() override;

  /// Opens with the dialogue box; the box starts the countdown when done.
  void startCutscene(const std::shared_ptr<DialogueBox>& box);
  /// Five ticks of one beat each, then the song.
  void startCountdown();
  /// Starts the instrumental and the voices, once.
  void startSong();
  /// The voices and the song clock onto the instrumental's position.
  void resyncVocals();
  /// The instrumental has ended: keep the score, then back to free play,
  /// on to the week's next song, or the week's end.
  void endSong();
  /// endSong has run: the song is over, whatever follows it.
  bool songHasEnded() const { return clock_.stopped(); }

  /// The score line for the current score, combo, misses and accuracy.
  const std::string& scoreLineText();

  // ---- Stage events and the camera --------------------------------------------

  /// The bar's section flags, the songs' scripted beats, the tempo, the
  /// bops and the dances, in that order.
  void beatHit() override;
  /// The player (or the opponent) has a note in chart section `section`.
  bool sectionContainsBfNotes(int section) const;
  bool sectionContainsOppNotes(int section) const;
  /// Replaces the world camera's zoom tween by one to `zoom`; the replaced
  /// tween stops where it stands and never calls back.
  void camChangeZoom(double zoom, double time, flx::EaseFunction ease,
                     flx::TweenCallback onComplete = nullptr);
  /// The same for the HUD camera.
  void uiChangeZoom(double zoom, double time, flx::EaseFunction ease,
                    flx::TweenCallback onComplete = nullptr);
  /// Replaces the camera move by one of camFollow to (x, y); `focus` names
  /// the new subject.
  void camMove(double x, double y, double time, flx::EaseFunction ease, const std::string& focus,
               flx::TweenCallback onComplete = nullptr);
  void camFocusBF();
  void camFocusOpponent() override;
  /// Once a frame: the camera turns to the singer of the current section.
  void followSectionSinger();
  /// One bop of the world (when it takes part) and HUD cameras.
  void uiBop(double worldAdd = 0.01, double hudAdd = 0.02);
  /// Shows or hides the health bar, its icons and the score line.
  void toggleHUD(bool visible = true) override;
  /// Slides the cinema bars in or out.
  void hotlineBars(bool slideIn = true) override;
  /// The opponent throws, the dancer catches and comes back.
  void throwEvent();
  /// With `init`, builds the chat pop-ups; else shows one at random.
  void discordMessage(bool init = false);
  /// Flashes the light of `lane` (0 to 3).
  void flashNoteLight(int lane);
  /// The run-on story songs' end: the next song in this same play state.
  void laughTransition();

  flx::TweenField tweenField(std::string_view name) override;

 private:
  // ---- What the player sees and hears of the judging -------------------------

  void showRating(const char* rating, std::optional<int> combo) override;
  void showHit(int lane, bool flashLane) override;
  void showMiss(const play::Miss& miss) override;
  void muteVoices() override;
  void keepSinging() override;
  /// The player's figure comes to rest once it has sung long enough.
  void restAfterSinging(bool anyHeld);
  void breakCombo();
  void playMissSound();
  /// Keys 7 and 8 leave once: pressed again while the transition plays, they start nothing.
  play::PlayStateExit toolExit_;

  // ---- The set-up's and the frame's own steps --------------------------------
  /// A timer that stops when this play state goes.
  std::shared_ptr<flx::Timer> makeTimer() override;

  void createCameras();
  void createLaneLights();
  /// The stage, the three characters and the camera's start point.
  flx::Point createCast(const std::string& song);
  void placeOpponent(const std::string& player2, flx::Point& cameraStart);
  void createHealthDisplay();
  void setHudVisible(bool visible);
  /// Dialogue, the fixed opening of "canned", or the countdown.
  void open(const std::shared_ptr<DialogueBox>& box);

  void checkIconKey();
  void placeIcons();
  void showIconCells();
  void advanceSongClock();
  /// The next pending note into `notes` once it is less than 1500 ms ahead.
  void spawnNote();
  void countdownTick(int tick, const std::array<std::string, 3>& images, const std::string& suffix);
  void preloadNextStorySong();

  play::ScoreLine scoreLine_;

  // ---- The stage events' own steps ------------------------------------------------
  /// The lower-cased song name of SONG.
  std::string songKey() const;
  /// The scripted events of the chart's song, or null.
  const play::SongEvents* chartSongEvents() const;
  void readBarFlags();
  void tempoAndOpponentDance();
  void iconBop();
  /// The zoom of the song's events, if any, as the camera turns to a singer.
  void zoomOnTurn(bool toPlayer);

  // ---- What the songs' events may do (SongEventHost) ----------------------------
  play::CameraMotion& camera() override { return camera_; }
  play::BeatRoutine& routine() override { return routine_; }
  Character& opponent() override { return *dad; }
  Character& dancer() override { return *gf; }
  Character& player() override { return *boyfriend; }
  void replaceCountdownTimer() override;
  void dropAndFade(const std::shared_ptr<flx::Sprite>& shown) override;
  std::weak_ptr<play::SongEventHost> weakHost() override;

  // ---- The end of the song's own steps --------------------------------------------
  /// Traces the ended song's score and keeps it when the chart's score
  /// counts.
  void saveSongScore();
  /// The week's totals; false when it has no song left.
  bool countStorySong();
  void chainToNextSong();
  void endWeek();
  /// The "cider" rule: the next song comes out of the dark.
  void blackOut();

  /// The song clock; it stops when endSong runs.
  play::SongClock clock_;
};
