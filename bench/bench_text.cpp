// Laying out and drawing an outlined score line, the text the play state
// rewrites every frame. Run from the game folder (it reads the fonts).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "flx/text/Text.h"
#include "testkit/Harness.h"

namespace {

// 40 characters at size 32 with a 2 px outline of quality 1.
void BM_OutlinedTextLayoutAndDraw(benchmark::State& state) {
  testkit::Harness h;
  h.step();
  auto text = std::make_shared<flx::Text>(0, 0, 0, "", 32);
  text->setFormat("assets/fonts/vcr.ttf", 32, flx::Color::WHITE, flx::TextAlign::LEFT,
                  flx::TextBorderStyle::OUTLINE, flx::Color::BLACK);
  text->setBorderSize(2);
  text->setBorderQuality(1);
  const std::string lines[2] = {"Score: 1234560 | Misses: 12 | Acc: 98.5%",
                                "Score: 1234570 | Misses: 13 | Acc: 98.4%"};
  int turn = 0;
  for (auto _ : state) {
    text->setText(lines[turn]);
    text->drawFrame();
    benchmark::DoNotOptimize(text->pixels());
    turn ^= 1;
  }
  state.counters["width"] = text->width;
  state.counters["height"] = text->height;
}
BENCHMARK(BM_OutlinedTextLayoutAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
