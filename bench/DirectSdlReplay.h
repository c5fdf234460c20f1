/*
 * Turns a recorded command list into ready SDL calls once, in the constructor, so that draw() can
 * be timed repeatedly with no conversion work in it. The constructor walks the commands in order,
 * carrying the current clip forward and storing it with each quad command's vertices, indices and
 * texture. Textures are created on first use and shared between calls through a map keyed by
 * graphic.
 */
#pragma once
// A frame's recorded quads handed straight to SDL_RenderGeometry on a
// 1280x720 software target, one call per command with its texture, blend,
// sampling and clip: the least any renderer must do to draw that frame, the
// baseline of the draw-ratio figures.
#include <SDL.h>

#include <map>
#include <vector>

#include "backend/null/NullRenderer.h"
#include "gfx/Bitmap.h"
#include "gfx/Graphic.h"

class DirectSdlReplay {
 public:
  explicit DirectSdlReplay(const std::vector<backend::NullRenderer::Command>& commands)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    SDL_Rect clip{0, 0, 1280, 720};
    for (const auto& command : commands) {
      if (command.kind == backend::NullRenderer::Kind::SET_CLIP && command.clip) {
        const gfx::Rect& c = *command.clip;
        clip = {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width),
                static_cast<int>(c.height)};
      }
      if (command.kind != backend::NullRenderer::Kind::DRAW_QUADS) continue;
      Call call{clip,
                textureOf(command),
                command.blend == gfx::BlendMode::ADD ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND,
                command.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest,
                {},
                {}};
      for (const gfx::Vertex& v : command.vertices) {
        call.vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
      }
      // Two triangles per quad, sharing the corner 0 to 2 diagonal: quad 1 adds indices 4, 5, 6,
      // 4, 6, 7. The division drops an incomplete last quad.
      for (int q = 0; q < static_cast<int>(command.vertices.size() / 4); ++q) {
        for (int corner : {0, 1, 2, 0, 2, 3}) call.indices.push_back(q * 4 + corner);
      }
      calls_.push_back(std::move(call));
    }
  }

  ~DirectSdlReplay() {
    // Textures go before the renderer that owns them, and the renderer before the surface it draws
    // into.
    for (const auto& [graphic, texture] : textures_) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  DirectSdlReplay(const DirectSdlReplay&) = delete;
  DirectSdlReplay& operator=(const DirectSdlReplay&) = delete;

  /// Clears the target and draws every call.
  void draw() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Call& call : calls_) {
      SDL_RenderSetClipRect(renderer_, &call.clip);
      // Blend and scale mode belong to the texture, and calls may share one, so both are set again
      // before each draw.
      SDL_SetTextureBlendMode(call.texture, call.blend);
      SDL_SetTextureScaleMode(call.texture, call.sampling);
      SDL_RenderGeometry(renderer_, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                         call.indices.data(), static_cast<int>(call.indices.size()));
    }
    // SDL may queue render commands; flushing makes the rasterising happen inside draw(), where it
    // is timed.
    SDL_RenderFlush(renderer_);
  }

  std::size_t calls() const { return calls_.size(); }

 private:
  struct Call {
    SDL_Rect clip;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_ScaleMode sampling;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  SDL_Texture* textureOf(const backend::NullRenderer::Command& command) {
    // A reference into the map: a new graphic's entry starts null, and the assignment below fills
    // it for later commands.
    SDL_Texture*& texture = textures_[command.graphic];
    if (!texture) {
      const gfx::Bitmap* kept = const_cast<gfx::Graphic*>(command.graphic)->pixels();
      // Without kept pixels, the image is decoded again from its key.
      const gfx::Bitmap pixels = kept ? *kept : gfx::Bitmap::loadPng(command.graphicKey);
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pixels.width(),
                                  pixels.height());
      SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.pitch());
    }
    return texture;
  }

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::map<const gfx::Graphic*, SDL_Texture*> textures_;
  std::vector<Call> calls_;
};
