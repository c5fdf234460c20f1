#include "PlayState.h"

void PlayState::resetStatics() {
  SONG = rt::Value();
  isStoryMode = false;
  storyPlaylist.clear();
  storyDifficulty = 1;
  storyWeek = 0;
  campaignScore = 0;
  returnLocation = "main";
  sectionStart = false;
  sectionStartPoint = 0;
  sectionStartTime = 0;
  curStage.clear();
  minCombo = 10;
}
