#pragma once
// A graphic's pixels as one renderer holds them. Made by Renderer::createTexture
// and kept by the graphic, one per renderer it was drawn with.

namespace gfx {

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace gfx
