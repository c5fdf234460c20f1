/*
 * Draws two short films with cairo and hands them to the video encoder together with a generated
 * soundtrack. The painters compute a picture from the frame index alone and keep nothing between
 * frames, so motion comes from the time derived from that index. Random placements are reseeded on
 * each call so that they hold still from frame to frame. Film length is set twice, by the frame
 * count and by the number of bars, and the two have to agree.
 */
#include "video/Cutscenes.h"

#include <cmath>

#include "images/Paint.h"
#include "music/Arranger.h"
#include "synth/Random.h"
#include "video/VideoEncoder.h"

namespace assetgen::video {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kFps = 24;

// At 120 bpm a beat lasts half a second, so a bar of four beats lasts 2 s: 4 bars match the 8 s
// film and 2 bars the 4 s one. Both callers pass as many energy values as bars.
audio::StereoBuffer soundtrack(int bars, std::uint64_t seed, std::vector<int> energy) {
  music::Tune piece;
  piece.bpm = 120;
  piece.bars = bars;
  piece.key = {55, false};
  piece.chords = {0, 5, 3, 4};
  piece.energy = std::move(energy);
  piece.seed = seed;
  piece.leadTimbre = audio::Timbre::Bell;
  for (int beat = 0; beat < bars * 4; ++beat) {
    piece.lead.push_back({static_cast<double>(beat), 0.5, piece.key.note(std::array<int, 4>{4, 2, 0, 7}[beat % 4]) + 12});
  }
  return music::arrange(piece);
}

// The origin moves to the middle of the base, so heights are negative. Body and neck overlap by 10
// units and share one fill, which keeps the translucent colour from being applied twice there.
void bottle(cairo_t* cr, double cx, double bottom, double scale, double fill) {
  cairo_save(cr);
  cairo_translate(cr, cx, bottom);
  cairo_scale(cr, scale, scale);
  images::roundedRectPath(cr, -40, -180, 80, 180, 18);
  cairo_rectangle(cr, -14, -250, 28, 80);
  cairo_set_source_rgba(cr, 0.55, 0.85, 0.75, 0.9);
  cairo_fill(cr);
  // With fill 0.8 the liquid starts 136 units above the base and is 132 tall, ending 4 above it.
  cairo_rectangle(cr, -34, -170 * fill, 68, 165 * fill);
  cairo_set_source_rgb(cr, 0.85, 0.3, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Layers are painted back to front, so the order of the blocks decides what covers what.
void paintWeekOne(cairo_t* cr, int index) {
  const double t = static_cast<double>(index) / kFps;
  // The sky darkens from dusk to night over the first four seconds.
  const double dusk = std::fmin(1.0, t / 4.0);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 720);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.9 - 0.8 * dusk, 0.5 - 0.4 * dusk, 0.6 - 0.3 * dusk);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.3 - 0.2 * dusk, 0.15, 0.35);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);

  // The same seed on each frame gives the same stars; only their alpha changes with time. Adding
  // or removing a draw in the loop would move the stars that follow.
  audio::Random stars(7);
  for (int i = 0; i < 60; ++i) {
    const double x = stars.unit() * 1280, y = stars.unit() * 380;
    cairo_arc(cr, x, y, 1.5 + stars.unit() * 1.5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 0.9, dusk * (0.5 + 0.5 * std::sin(t * 3 + i)));
    cairo_fill(cr);
  }
  // The mansion's silhouette with lit windows.
  cairo_set_source_rgb(cr, 0.08, 0.05, 0.12);
  cairo_rectangle(cr, 240, 300, 800, 420);
  cairo_fill(cr);
  cairo_move_to(cr, 200, 310);
  cairo_line_to(cr, 640, 120);
  cairo_line_to(cr, 1080, 310);
  cairo_fill(cr);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Windows 1, 5, 9, 13 and 17 stay dark until 5 s have passed, then light up with the rest.
      const bool lit = (row * 6 + col) % 4 != 1 || t > 5.0;
      cairo_rectangle(cr, 300 + col * 120, 360 + row * 100, 60, 60);
      cairo_set_source_rgba(cr, 1.0, 0.85, 0.4, lit ? 0.4 + 0.5 * dusk : 0.1);
      cairo_fill(cr);
    }
  }
  cairo_set_source_rgb(cr, 0.12, 0.2, 0.1);
  cairo_rectangle(cr, 0, 660, 1280, 60);
  cairo_fill(cr);

  // At 5 s the bottle in front pops and bubbles rise.
  bottle(cr, 640, 700, 1.2, 0.8);
  // Frame 120 is exactly 5.0 s and still has no bubbles; they begin with frame 121.
  if (t > 5.0) {
    audio::Random bubbles(11);
    for (int i = 0; i < 40; ++i) {
      const double speed = 120 + bubbles.unit() * 200;
      // The sway is multiplied by the time since the pop, so bubbles leave the neck in a narrow
      // column and spread as they rise.
      const double x = 640 + bubbles.signedUnit() * 60 + std::sin((t - 5.0) * 4 + i) * 20 * (t - 5.0);
      // The bottle's top is at 700 - 250 * 1.2 = 400, which is where the bubbles start.
      const double y = 400 - (t - 5.0) * speed - bubbles.unit() * 40;
      cairo_arc(cr, x, y, 6 + bubbles.unit() * 10, 0, 2 * kPi);
      cairo_set_source_rgba(cr, 0.9, 0.95, 1.0, 0.7);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  // Fade in from black and out to black.
  const double fade = std::fmin(1.0, std::fmin(t / 0.5, (8.0 - t) / 0.5));
  // The black layer is opaque at t = 0 and gone from 0.5 s to 7.5 s. The last frame, 191, is at
  // about 7.96 s and gets an alpha of about 0.92.
  cairo_set_source_rgba(cr, 0, 0, 0, 1.0 - std::fmax(0.0, fade));
  cairo_paint(cr);
}

void paintPlaceholder(cairo_t* cr, int index) {
  const double t = static_cast<double>(index) / kFps;
  const double colours[7][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
  for (int i = 0; i < 7; ++i) {
    // The extra pixel of width makes neighbouring bars overlap, so no seam shows at fractional
    // edges.
    cairo_rectangle(cr, i * 1280.0 / 7, 0, 1280.0 / 7 + 1, 720);
    cairo_set_source_rgb(cr, colours[i][0] * 0.75, colours[i][1] * 0.75, colours[i][2] * 0.75);
    cairo_fill(cr);
  }
  // A spinning can in the middle: the picture is alive, the film is not.
  cairo_save(cr);
  cairo_translate(cr, 640, 360);
  // Half a turn per second makes two full turns in 4 s.
  cairo_rotate(cr, t * kPi);
  images::roundedRectPath(cr, -70, -130, 140, 260, 30);
  cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
  cairo_fill(cr);
  cairo_rectangle(cr, -70, -40, 140, 80);
  cairo_set_source_rgb(cr, 0.9, 0.3, 0.4);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void writeWeekOneCutscene(const std::filesystem::path& file) {
  // 8 * 24 gives 192 frames.
  encodeVideo(file, {1280, 720, kFps, 8 * kFps}, paintWeekOne, soundtrack(4, 21, {0, 1, 3, 2}));
}

void writePlaceholderCutscene(const std::filesystem::path& file) {
  encodeVideo(file, {1280, 720, kFps, 4 * kFps}, paintPlaceholder, soundtrack(2, 22, {1, 1}));
}

}  // namespace assetgen::video
