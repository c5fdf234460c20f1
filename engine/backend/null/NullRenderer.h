#pragma once
// A renderer that draws nothing. Recording, it keeps every command, so that
// tests can check the draw list a scene produces; not recording, it stands
// in for a display that shows nothing (it still makes textures, so code
// that uploads them runs as it would).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/Renderer.h"

namespace backend {

class NullRenderer : public gfx::Renderer {
 public:
  enum class Kind { BEGIN_FRAME, SET_CLIP, FILL_RECT, DRAW_QUADS, END_FRAME };
  enum class Recording { ON, OFF };

  explicit NullRenderer(Recording recording = Recording::ON) : recording_(recording) {}

  struct Command {
    Kind kind = Kind::BEGIN_FRAME;
    /// The clear colour (BEGIN_FRAME) or the fill colour (FILL_RECT).
    std::uint32_t argb = 0;
    std::optional<gfx::Rect> clip;  // SET_CLIP
    gfx::Rect rect;                 // FILL_RECT
    gfx::BlendMode blend = gfx::BlendMode::NORMAL;
    const gfx::Graphic* graphic = nullptr;  // DRAW_QUADS
    std::string graphicKey;
    std::vector<gfx::Vertex> vertices;
    bool smooth = false;
  };

  const std::vector<Command>& commands() const { return commands_; }
  /// Only the DRAW_QUADS commands.
  std::vector<Command> quadCommands() const;
  void clear() { commands_.clear(); }
  /// Textures made plus textures re-uploaded.
  int uploads() const { return uploads_; }

  void beginFrame(std::uint32_t clearArgb) override;
  void setClip(const std::optional<gfx::Rect>& clip) override;
  void fillRect(const gfx::Rect& rect, std::uint32_t argb, gfx::BlendMode blend) override;
  void drawQuads(gfx::Graphic& graphic, std::span<const gfx::Vertex> vertices,
                 gfx::BlendMode blend, bool smooth) override;
  void endFrame() override;
  /// The null backend has no pixels: an empty bitmap.
  gfx::Bitmap readPixels() override;

  std::unique_ptr<gfx::Texture> createTexture(const gfx::Bitmap& pixels) override;
  void updateTexture(gfx::Texture& texture, const gfx::Bitmap& pixels) override;

 private:
  /// The command to fill in, or none when not recording.
  Command* record(Kind kind);

  const Recording recording_;
  std::vector<Command> commands_;
  int uploads_ = 0;
};

}  // namespace backend
