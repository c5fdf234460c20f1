#pragma once
// The card that announces a song at the start of play: a translucent black
// strip with the title in large outlined letters and a credit line under
// it, read from the song's "meta.txt"; the strip spans the wider of the two
// lines. Built hidden above the top edge of the screen (below the bottom
// with down-scroll); `start` slides it in, holds it two seconds, slides it
// out and destroys it.
#include <string>
#include <vector>

#include "flx/display/SpriteGroup.h"

class SongMetaTags : public flx::SpriteGroup {
 public:
  /// The meta file's lines, split at line feeds (a carriage return stays
  /// part of its line): the title, then the credit line.
  std::vector<std::string> meta;
  /// Not used by the card.
  double size = 0;
  /// The credit line's text size; the title is twice as large.
  int fontSize = 24;

  /// A card for `song` (any case) at (x, y). A missing or unreadable meta
  /// file traces and gives a card with no lines, which still slides.
  SongMetaTags(double x, double y, const std::string& song);

  /// Shows the card and runs its slide in, hold and slide out. Nothing
  /// happens on a card that is already destroyed.
  void start();

 private:
  /// +200 px down into view, or −200 up with down-scroll.
  static double slideDistance();
};
