/*
 * Stands in for a display by turning each drawing call into an entry in a command list. The
 * drawing calls go through record(), which yields null when recording is off, so they then leave
 * no entry. Texture uploads are counted in either mode.
 */
#include "backend/null/NullRenderer.h"

#include "gfx/Graphic.h"

namespace backend {

// Returns copies, vertices included, so the result outlives a later clear().
std::vector<NullRenderer::Command> NullRenderer::quadCommands() const {
  std::vector<Command> quads;
  for (const Command& command : commands_) {
    if (command.kind == Kind::DRAW_QUADS) quads.push_back(command);
  }
  return quads;
}

// The pointer goes into the vector and holds only until the next record() or clear(), so callers
// fill the command in at once.
NullRenderer::Command* NullRenderer::record(Kind kind) {
  if (recording_ == Recording::OFF) return nullptr;
  commands_.emplace_back();
  commands_.back().kind = kind;
  return &commands_.back();
}

void NullRenderer::beginFrame(std::uint32_t clearArgb) {
  if (Command* command = record(Kind::BEGIN_FRAME)) command->argb = clearArgb;
}

void NullRenderer::setClip(const std::optional<gfx::Rect>& clip) {
  if (Command* command = record(Kind::SET_CLIP)) command->clip = clip;
}

void NullRenderer::fillRect(const gfx::Rect& rect, std::uint32_t argb, gfx::BlendMode blend) {
  Command* command = record(Kind::FILL_RECT);
  if (!command) return;
  command->rect = rect;
  command->argb = argb;
  command->blend = blend;
}

void NullRenderer::drawQuads(gfx::Graphic& graphic, std::span<const gfx::Vertex> vertices,
                             gfx::BlendMode blend, bool smooth) {
  // Drops an incomplete last quad: 10 vertices count as 8.
  const std::size_t count = vertices.size() / 4 * 4;
  // Like a real backend: a graphic with nothing to show draws nothing.
  if (count == 0 || !graphic.textureFor(*this)) return;
  // The texture lookup comes before this, so it also happens when nothing is recorded.
  Command* command = record(Kind::DRAW_QUADS);
  if (!command) return;
  command->blend = blend;
  command->graphic = &graphic;
  command->graphicKey = graphic.key();
  command->vertices.assign(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(count));
  command->smooth = smooth;
}

void NullRenderer::endFrame() { record(Kind::END_FRAME); }

gfx::Bitmap NullRenderer::readPixels() { return {}; }

std::unique_ptr<gfx::Texture> NullRenderer::createTexture(const gfx::Bitmap& pixels) {
  // clear() does not reset this count.
  ++uploads_;
  return std::make_unique<gfx::Texture>(pixels.width(), pixels.height());
}

void NullRenderer::updateTexture(gfx::Texture&, const gfx::Bitmap&) { ++uploads_; }

}  // namespace backend
