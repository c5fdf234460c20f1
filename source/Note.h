#pragma once
// One arrow of a chart, or one piece of a held note, on its way to its
// receptor. A note knows its time, lane and side and opens its own hit
// window as the song clock nears its time; the play state positions,
// clips, judges and removes it.
//
// Pieces of a hold come one step apart, each after the piece (or head)
// before it; a piece that another follows is stretched into a hold body, so
// only the last shows the hold's end.
#include <array>
#include <memory>
#include <string>

#include "flx/display/Sprite.h"

class Note : public flx::Sprite {
 public:
  /// The lane width in pixels.
  static constexpr double swagWidth = 112;
  static constexpr int PURP_NOTE = 0;
  static constexpr int BLUE_NOTE = 1;
  static constexpr int GREEN_NOTE = 2;
  static constexpr int RED_NOTE = 3;
  /// The colour of each lane, which names its animations.
  static constexpr std::array<const char*, 4> laneColours = {"purple", "blue", "green", "red"};

  /// A note of `lane` at `strumTime` (ms). Outside the editor the `offset`
  /// setting is added, and a time that would fall below 0 is 0. A sustain
  /// piece always follows `prevNote`.
  Note(double strumTime, int lane, bool editor = false, const std::shared_ptr<Note>& prevNote = nullptr,
       bool sustainNote = false);

  /// When the note reaches its receptor, on the song clock.
  double strumTime = 0;
  /// The player's note; false for the opponent's.
  bool mustPress = false;
  int noteData = 0;
  /// Inside its hit window this frame.
  bool canBeHit = false;
  /// A player's note that left its window unhit; never cleared.
  bool tooLate = false;
  bool wasGoodHit = false;
  /// The special looks of the song "vub"; a miss of it shows a chat message.
  bool vubinthechipwhip = false;
  /// The hold length in ms (head notes only).
  double sustainLength = 0;
  bool isSustainNote = false;
  // Used only by the chart editor.
  bool playedEditorClick = false;
  bool editorBFNote = false;
  int absoluteNumber = 0;
  bool editor = false;
  /// Added to the receptor's x when the note is positioned.
  double xOffset = 0;

  /// The note generated just before this one, or this note when none was
  /// given (or it is gone).
  Note& prevNote();
  const Note& prevNote() const;

  /// The lane's glow; nothing for a lane outside 0..3.
  void glow();
  /// The lane's scroll animation; nothing for a lane outside 0..3.
  void idle();
  /// The sprite's update, then the hit window against the song clock.
  void update(double elapsed) override;

  /// The name of `lane`'s animation `suffix` ("Scroll", " glow", "holdend",
  /// "hold"), or none for a lane outside 0..3.
  static std::string laneAnimation(int lane, const char* suffix);

 private:
  void loadSpecialLooks();
  void loadNormalLooks();
  void playLane(const char* suffix);

  // Not owning: a chain of thousands of notes must not be freed recursively.
  std::weak_ptr<Note> prevNote_;
};
