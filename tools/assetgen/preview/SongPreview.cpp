/*
 * Draws a generated song as one picture, to show whether music, voices and chart line up. It
 * decodes both tracks and reads the hardest regular chart, then paints beat lines, level strips
 * and note marks on a shared time axis. Each chart note is also tested against the voices, and the
 * number that match a sung start goes into the returned summary line.
 */
#include "preview/SongPreview.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "rt/Error.h"
#include "songs/Chart.h"
#include "songs/SongCatalogue.h"
#include "synth/Loudness.h"
#include "synth/VorbisReader.h"

namespace assetgen {

namespace {

constexpr int kWidth = 2400;
constexpr int kLane = 200;  // height of one track's strip

struct ChartNote {
  double ms;
  int lane;
  bool player;
};

std::vector<ChartNote> readChart(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw rt::Error("cannot read " + file.string());
  const auto json = nlohmann::json::parse(in);
  std::vector<ChartNote> notes;
  for (const auto& section : json["song"]["notes"]) {
    const bool mustHit = section["mustHitSection"].get<bool>();
    for (const auto& note : section["sectionNotes"]) {
      const int lane = note[1].get<int>();
      // Lanes 0 to 3 belong to the section's owner, so the player has a note when both tests
      // agree: lane 5 in a section with mustHitSection false is the player's lane 1.
      notes.push_back({note[0].get<double>(), lane % 4, (lane < 4) == mustHit});
    }
  }
  return notes;
}

void drawLevels(cairo_t* cr, const audio::StereoBuffer& track, double top, double seconds) {
  cairo_set_source_rgb(cr, 0.3, 0.7, 1.0);
  for (int x = 0; x < kWidth; ++x) {
    const double from = seconds * x / kWidth, to = seconds * (x + 1) / kWidth;
    // Levels are tripled to make quiet passages visible and capped at 1, so an RMS of a third or
    // more fills the strip.
    const double level = std::fmin(1.0, audio::rms(track, from, to) * 3.0);
    cairo_rectangle(cr, x, top + kLane / 2.0 * (1 - level), 1, kLane * level);
  }
  cairo_fill(cr);
}

}  // namespace

std::string previewSong(const std::filesystem::path& gameDir, const std::filesystem::path& outDir,
                        const std::string& songName) {
  const songs::SongInfo& song = songs::findSong(songName);
  const auto inst = audio::decodeVorbis(gameDir / ("assets/music/" + song.name + "_Inst.ogg")).samples;
  const auto voices = audio::decodeVorbis(gameDir / ("assets/music/" + song.name + "_Voices.ogg")).samples;
  const std::string folder = "assets/data/" + song.folder + "/" + song.folder;
  const auto hardest = song.onlyNormalChart ? songs::Difficulty::Normal : songs::Difficulty::Hard;
  const auto notes = readChart(gameDir / (folder + songs::suffixOf(hardest) + ".json"));
  // The instrumental's length sets the scale for everything drawn, so voices of another length
  // still line up in time.
  const double seconds = inst.seconds();

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kLane * 2 + 40);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
  cairo_paint(cr);
  for (int beat = 0; beat <= song.beats; ++beat) {
    // With 60 s of music at 120 BPM, beat 30 falls at 15 s and x = 600.
    const double x = beat * 60.0 / song.bpm / seconds * kWidth;
    cairo_set_source_rgba(cr, 1, 1, 1, beat % 4 == 0 ? 0.35 : 0.1);
    cairo_rectangle(cr, x, 0, 1, kLane * 2 + 40);
    cairo_fill(cr);
  }
  drawLevels(cr, inst, 0, seconds);
  drawLevels(cr, voices, kLane + 40, seconds);
  int onNote = 0;
  for (const auto& note : notes) {
    const double at = note.ms / 1000.0;
    const bool starts = audio::startsAt(voices, at);
    onNote += starts ? 1 : 0;
    const double x = at / seconds * kWidth;
    // Red and green tell the singers apart; the blue part drops to 0.4 when the voices start a
    // note there.
    cairo_set_source_rgb(cr, note.player ? 0.3 : 1.0, note.player ? 1.0 : 0.4, starts ? 0.4 : 1.0);
    // The marks sit in the 40 pixel band between the strips: lane 3 covers y 228 to 234.
    cairo_rectangle(cr, x, kLane + 4 + note.lane * 8, 2, 6);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(outDir);
  const auto png = outDir / (song.folder + ".png");
  const cairo_status_t status = cairo_surface_write_to_png(surface, png.c_str());
  cairo_surface_destroy(surface);
  // Checked only after the surface is destroyed, so that throwing does not leak it.
  if (status != CAIRO_STATUS_SUCCESS) throw rt::Error("cannot write " + png.string());

  char line[256];
  // snprintf cuts the line at 255 characters instead of running past the buffer.
  std::snprintf(line, sizeof line, "%-12s %5.1f BPM %3d beats  %.3f s  inst %.3f s  voices %.3f s  %zu notes, %d start a sung note",
                song.name.c_str(), song.bpm, song.beats, song.seconds(), inst.seconds(), voices.seconds(), notes.size(),
                onNote);
  return line;
}

}  // namespace assetgen
