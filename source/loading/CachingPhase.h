#pragma once
// The caching that the start-up loader and the cache reload screen both run:
// the song audio on a worker thread, and one character sheet and one other
// image per frame on the main thread, each list counting as done when its
// cache switch is off. The screens call it at their own points of the frame
// and decide what each finish shows.
#include <array>
#include <span>
#include <string>

#include "loading/BackgroundJobs.h"

class CachingPhase {
 public:
  /// Song names as the music files spell them.
  static const std::array<std::string, 13> songs;
  /// Image keys of the character sheets.
  static const std::array<std::string, 13> characters;
  /// Image keys of the other large images.
  static const std::array<std::string, 11> graphics;

  bool songsCached = false;
  bool charactersCached = false;
  bool startCachingCharacters = false;
  int charI = 0;
  bool graphicsCached = false;
  bool startCachingGraphics = false;
  int gfxI = 0;
  /// The worker caching the songs; empty until one is started.
  BackgroundJobs::Status songWorker;

  /// What the three switches ask for: a switch that is off counts as done.
  void want(bool music, bool characterSheets, bool images);
  /// Starts the worker when the songs are wanted, and the per-frame caching
  /// of each image list that is.
  void start();
  bool allCached() const { return songsCached && charactersCached && graphicsCached; }

  /// What the song worker did since the last check.
  enum class SongNews { None, Cached, Failed };
  /// Sets songsCached in the frame that first sees the worker end. A worker
  /// that failed ends the wait too, with the songs left uncached.
  SongNews checkSongWorker();

  /// Which lists finished in this frame.
  struct ImagesFinished {
    bool characters = false;
    bool graphics = false;
  };
  /// Caches the next character sheet and the next other image wanted; a
  /// list finishes in the frame after its last image.
  ImagesFinished cacheNextImages();

  /// The worker's job: caches each song's instrumental, or the file named
  /// after the song when it has none. Vocal tracks are not cached.
  static void preloadMusic();

 private:
  /// Caches the image of list[index] (a key under the images folder) and
  /// moves on; false, caching nothing, once the list is done.
  static bool cacheNextImage(std::span<const std::string> list, int& index);
};
