/*
 * Previews every catalogued song, collecting the summary lines in songs.txt, then the images.
 */
#include "preview/Previews.h"

#include <fstream>

#include "images/Preview.h"
#include "preview/SongPreview.h"
#include "rt/Error.h"
#include "songs/SongCatalogue.h"

namespace assetgen {

void writePreviews(const std::filesystem::path& gameDir, const std::filesystem::path& outDir) {
  std::filesystem::create_directories(outDir / "songs");
  std::ofstream summary(outDir / "songs" / "songs.txt");
  for (const auto& song : songs::songCatalogue()) summary << previewSong(gameDir, outDir / "songs", song.name) << "\n";
  // A failed open or write leaves the stream in an error state, so one check after the loop
  // notices it.
  if (!summary) throw rt::Error("cannot write " + (outDir / "songs" / "songs.txt").string());
  images::writeImagePreviews(gameDir, outDir / "images");
}

}  // namespace assetgen
