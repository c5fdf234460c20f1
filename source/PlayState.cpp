#include "PlayState.h"

PlayState::~PlayState() {
  if (instance == this) instance = nullptr;
}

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
  instance = nullptr;
  prevCamFollow = nullptr;
  minCombo = 10;
}
