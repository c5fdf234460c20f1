#pragma once
// One row of the free-play list: the song, the story week it belongs to and
// the key of its singer's icon.
#include <string>

struct SongMetadata {
  SongMetadata(std::string songName, int week, std::string songCharacter)
      : songName(std::move(songName)), week(week), songCharacter(std::move(songCharacter)) {}

  std::string songName;
  int week = 0;
  std::string songCharacter;
};
