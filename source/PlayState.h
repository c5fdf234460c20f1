#pragma once
// The play state's class-wide fields: what carries a run from the menus into
// the play state and from one song of a story week to the next. A new play
// state is made for every song, so everything that must outlive one song
// lives here.
#include <string>
#include <vector>

#include "rt/Value.h"

class PlayState {
 public:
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

  static inline int minCombo = 10;
  static inline const std::vector<std::string> mansionSongs = {"popped", "fizzed", "glamour",
                                                               "bubbly", "tonic",  "fe"};
  static inline const std::vector<std::string> storeSongs = {"flamebrain"};
  static inline const std::vector<std::string> vubmurderpact = {"vub"};
  static inline const std::vector<std::string> mansionevilSongs = {"vervain", "canned", "trippin",
                                                                   "shanty", "intoxication"};

  /// Puts every static back to its program-start value.
  static void resetStatics();
};
