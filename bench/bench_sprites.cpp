// 2,000 animated atlas sprites, each on all three cameras of the default
// draw list, drawn into the software renderer; against the very same quads
// handed straight to SDL_RenderGeometry, one call per camera (the least a
// hand-written renderer could do). Also the update alone (motion and
// animation of every sprite, the cameras). Prints the draw ratio and the
// update time per frame after the table.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "backend/null/NullRenderer.h"
#include "backend/sdl/SdlRenderer.h"
#include "flx/camera/Camera.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/Engine.h"
#include "flx/core/Game.h"
#include "flx/core/State.h"
#include "flx/display/Sprite.h"
#include "gfx/Graphic.h"
#include "gfx/SparrowAtlas.h"
#include "testkit/Harness.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kFrames = 16;
// The atlas XML below writes the cell size as a literal 48, so a change here has to be made there
// too.
constexpr int kCell = 48;
constexpr double kStep = 1.0 / 144;

// A 4x4 sheet of 48x48 cells named "run0000".."run0015".
std::shared_ptr<gfx::FrameCollection> makeAtlas() {
  gfx::Bitmap image(kCell * 4, kCell * 4);
  std::string xml = "<TextureAtlas>";
  // Cells run left to right, then down: frame 5 lands at column 1, row 1, so x = 48 and y = 48.
  for (int i = 0; i < kFrames; ++i) {
    const int x = (i % 4) * kCell;
    const int y = (i / 4) * kCell;
    // The multiplier gives each cell its own colour without carrying between bytes: frame 15 adds
    // 0xE1964B, and the top byte stays 0xFF.
    image.fillRect(x, y, kCell, kCell, 0xFF000000u | static_cast<std::uint32_t>(i * 0x0F0A05));
    // A white bar 8 to 23 pixels wide, always inside its cell, tells neighbouring frames apart.
    image.fillRect(x + 4, y + 4, 8 + i, 8, 0xFFFFFFFF);
    char name[16];
    std::snprintf(name, sizeof name, "run%04d", i);
    xml += "<SubTexture name=\"" + std::string(name) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"48\" height=\"48\"/>";
  }
  xml += "</TextureAtlas>";
  auto graphic = std::make_shared<gfx::Graphic>("bench sheet", std::move(image));
  return gfx::parseSparrowAtlas(graphic, xml, "bench sheet");
}

// The running harness with the scene: three cameras, 2,000 sprites.
class SpriteScene {
 public:
  explicit SpriteScene(testkit::Harness::Rendering rendering) : harness_(nullptr, rendering) {
    harness_.step();
    flx::CameraFrontEnd& cameras = flx::G::cameras();
    auto zoomed = std::make_shared<flx::Camera>(0, 0, 0, 0, 1.5);
    zoomed->bgColor = 0x00000000;
    auto inset = std::make_shared<flx::Camera>(100, 50, 1080, 620);
    inset->bgColor = 0x00000000;
    inset->scroll.set(40, 30);
    cameras.add(zoomed);
    cameras.add(inset);
    // All sprites share this one atlas, which is what lets directGeometry replay their quads with
    // a single texture.
    const auto atlas = makeAtlas();
    flx::State& state = *harness_.engine().state();
    for (int i = 0; i < kSprites; ++i) {
      // Fixed arithmetic spreads the sprites the same way on every run: sprite 100 starts at (100,
      // 20). The ranges end at 1199 and 659, so a 48-pixel cell starts wholly within 1280x720.
      auto sprite = std::make_shared<flx::Sprite>((i * 37) % 1200, (i * 53) % 660);
      sprite->setFrames(atlas);
      sprite->animation.addByPrefix("run", "run", 24);
      // The start frame cycles through 0 to 15, so sprites added one after another show different
      // cells.
      sprite->animation.play("run", true, false, i % kFrames);
      // Speeds stay within 3 across and 2 down, and some sprites stand still: number 17 gets (0,
      // 0).
      sprite->velocity.set((i % 7) - 3, (i % 5) - 2);
      state.add(sprite);
    }
  }

  testkit::Harness& harness() { return harness_; }
  flx::Game& game() { return harness_.game(); }

 private:
  testkit::Harness harness_;
};

// The scene is built before the loop, so its set-up is not timed, and no draw is called here.
void engineUpdate(benchmark::State& state) {
  SpriteScene scene(testkit::Harness::Rendering::NONE);
  for (auto _ : state) scene.game().step(kStep);
}

// The loop never steps the game, so sprites neither move nor animate between the timed draws.
void engineDraw(benchmark::State& state) {
  SpriteScene scene(testkit::Harness::Rendering::SOFTWARE);
  for (auto _ : state) scene.game().draw();
}

// The engine's quads for one frame, recorded, then replayed straight into
// SDL on the same kind of software target.
void directGeometry(benchmark::State& state) {
  SpriteScene scene(testkit::Harness::Rendering::RECORD);
  scene.game().draw();
  // A reference into the recorder's own list: scene has to stay alive, and nothing may draw
  // through it while the list is read.
  const auto& commands = scene.harness().recorder()->commands();

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  // The bitmap is copied because the atlas is a temporary that is gone after this statement.
  gfx::Bitmap sheet = *makeAtlas()->parent()->pixels();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                           SDL_TEXTUREACCESS_STATIC, sheet.width(), sheet.height());
  // SDL takes the bytes unconverted, so the texture's format has to match the bitmap's layout,
  // whatever the target surface uses.
  SDL_UpdateTexture(texture, nullptr, sheet.data(), sheet.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

  // The quads drawn under one clip rectangle, merged so that they need a single geometry call.
  struct Pass {
    SDL_Rect clip;
    std::vector<SDL_Vertex> vertices;
  };
  std::vector<Pass> passes;
  for (const auto& command : commands) {
    // Only a clip with a rectangle opens a pass. Clearing the clip does not, and quads recorded
    // before the first rectangle are left out.
    if (command.kind == backend::NullRenderer::Kind::SET_CLIP && command.clip) {
      const gfx::Rect& c = *command.clip;
      passes.push_back({{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width),
                         static_cast<int>(c.height)},
                        {}});
    }
    if (command.kind == backend::NullRenderer::Kind::DRAW_QUADS && !passes.empty()) {
      for (const gfx::Vertex& v : command.vertices) {
        passes.back().vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
      }
    }
  }
  // One index list serves all passes. Each quad becomes two triangles over its four corners: quad
  // 1 gives 4, 5, 6 and 4, 6, 7. It covers kSprites quads, the most a pass may hold.
  std::vector<int> indices;
  for (int q = 0; q < kSprites; ++q) {
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(q * 4 + corner);
  }

  for (auto _ : state) {
    // The previous iteration leaves its last pass's clip set; null removes it, so each frame
    // starts from the same state.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Pass& pass : passes) {
      SDL_RenderSetClipRect(renderer, &pass.clip);
      // A pass with fewer quads reads just the front of the shared index list.
      const int quads = static_cast<int>(pass.vertices.size() / 4);
      SDL_RenderGeometry(renderer, texture, pass.vertices.data(),
                         static_cast<int>(pass.vertices.size()), indices.data(), quads * 6);
    }
    // SDL may queue draw calls, so the flush keeps the rasterising inside the timed iteration.
    SDL_RenderFlush(renderer);
  }
  // Counts kSprites for each pass, so three passes report 6,000.
  state.counters["quads"] = static_cast<double>(passes.size() * kSprites);
  // Released in reverse order of creation: the texture belongs to the renderer, and the renderer
  // draws into the surface.
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// The function names become the benchmark names that main looks up; a renamed function would
// silently lose its summary line.
BENCHMARK(engineUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(engineDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(directGeometry)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runWithSummary(argc, argv, [](const std::map<std::string, double>& m) {
    // A command-line filter can leave a benchmark out, and at() throws on a missing key, so both
    // times are checked first.
    if (m.count("engineDraw") && m.count("directGeometry")) {
      std::printf("draw ratio (engine / direct): %.3f  (target <= 1.3)\n",
                  m.at("engineDraw") / m.at("directGeometry"));
    }
    if (m.count("engineUpdate")) {
      std::printf("update per frame, %d sprites: %.3f ms  (target <= 0.5)\n", kSprites,
                  m.at("engineUpdate"));
    }
  });
}
