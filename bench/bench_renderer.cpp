// The renderer's own cost: 2,000 quads on each of three cameras, submitted
// one sprite at a time through SdlRenderer, against the same quads handed
// straight to SDL_RenderGeometry. Both draw on the software target. Then
// mirrored sprites (a flipped figure's corners run right to left), small
// ones in the same numbers and a few of a figure's size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "backend/sdl/SdlRenderer.h"
#include "gfx/Graphic.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kCameras = 3;

/// `sprites` quads `side` pixels square, right to left when `mirrored`.
std::vector<std::array<gfx::Vertex, 4>> scene(int sprites = kSprites, float side = 48, bool mirrored = false) {
  std::vector<std::array<gfx::Vertex, 4>> quads;
  for (int i = 0; i < sprites; ++i) {
    const float x = static_cast<float>((i * 37) % 1200);
    const float y = static_cast<float>((i * 53) % 660);
    const float left = mirrored ? x + side : x, right = mirrored ? x : x + side;
    const std::uint8_t a = static_cast<std::uint8_t>(128 + i % 128);
    quads.push_back({gfx::Vertex{left, y, 255, 255, 255, a, 0, 0},
                     gfx::Vertex{right, y, 255, 255, 255, a, 1, 0},
                     gfx::Vertex{right, y + side, 255, 255, 255, a, 1, 1},
                     gfx::Vertex{left, y + side, 255, 255, 255, a, 0, 1}});
  }
  return quads;
}

const gfx::Rect kViews[kCameras] = {{0, 0, 1280, 720}, {0, 0, 1280, 720}, {100, 50, 1080, 620}};

void drawScene(benchmark::State& state, const std::vector<std::array<gfx::Vertex, 4>>& quads) {
  auto renderer = backend::SdlRenderer::software();
  auto graphic = std::make_shared<gfx::Graphic>("sheet", gfx::Bitmap(64, 64, 0xFFFF8040));
  for (auto _ : state) {
    renderer->beginFrame(0xFF000000);
    for (const gfx::Rect& view : kViews) {
      renderer->setClip(view);
      for (const auto& q : quads) renderer->drawQuads(*graphic, q, gfx::BlendMode::NORMAL, false);
    }
    renderer->endFrame();
  }
}

void sdlRenderer(benchmark::State& state) { drawScene(state, scene()); }

/// Arguments: the number of sprites and their side.
void sdlRendererMirrored(benchmark::State& state) {
  drawScene(state, scene(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)), true));
}

void sdlGeometryDirect(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, 64, 64);
  std::vector<Uint32> pixels(64 * 64, 0xFFFF8040);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 64 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  std::vector<std::array<SDL_Vertex, 4>> quads;
  for (const auto& q : scene()) {
    std::array<SDL_Vertex, 4> v;
    for (int i = 0; i < 4; ++i) {
      v[i] = SDL_Vertex{{q[i].x, q[i].y}, {q[i].r, q[i].g, q[i].b, q[i].a}, {q[i].u, q[i].v}};
    }
    quads.push_back(v);
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const gfx::Rect& view : kViews) {
      const SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y),
                          static_cast<int>(view.width), static_cast<int>(view.height)};
      SDL_RenderSetClipRect(renderer, &clip);
      for (const auto& q : quads) SDL_RenderGeometry(renderer, texture, q.data(), 4, indices, 6);
    }
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace

BENCHMARK(sdlGeometryDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(sdlRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(sdlRendererMirrored)->Args({kSprites, 48})->Args({12, 400})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
