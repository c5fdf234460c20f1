/*
 * Follows a graphic from its pixels to a renderer's texture, using the null renderer, which counts
 * uploads and records quad commands instead of drawing. A texture is made on the first request and
 * reused until the pixels are marked dirty. Depending on the policy the pixels may be released
 * after upload, while size and alpha mask stay available. Disposing drops both pixels and texture.
 */
#include "gfx/Graphic.h"

#include <gtest/gtest.h>

#include "backend/null/NullRenderer.h"

namespace {

// Positions do not matter here: the tests look only at whether a draw is recorded.
const gfx::Vertex kQuad[4] = {};

TEST(Graphic, UploadOnlyKeepsTheTextureAndTheAlphaMaskButNoPixels) {
  gfx::Bitmap pixels(4, 4);
  pixels.setPixel32(1, 2, 0x7F000000);
  auto graphic = std::make_shared<gfx::Graphic>("big.png", std::move(pixels),
                                                gfx::Graphic::PixelPolicy::RELEASE_AFTER_UPLOAD);
  backend::NullRenderer renderer;
  ASSERT_NE(graphic->textureFor(renderer), nullptr);
  EXPECT_EQ(graphic->pixels(), nullptr);
  EXPECT_EQ(graphic->alphaMask().alphaAt(1, 2), 0x7F);
  EXPECT_EQ(graphic->width(), 4);
  // Still drawable afterwards, without another upload.
  renderer.drawQuads(*graphic, kQuad, gfx::BlendMode::NORMAL, false);
  EXPECT_EQ(renderer.quadCommands().size(), 1u);
  EXPECT_EQ(renderer.uploads(), 1);
}

TEST(Graphic, DirtyPixelsAreUploadedOnceBeforeTheNextDraw) {
  auto graphic = std::make_shared<gfx::Graphic>("video", gfx::Bitmap(2, 2));
  graphic->unique = true;
  backend::NullRenderer renderer;
  auto first = graphic->textureFor(renderer);
  graphic->textureFor(renderer);
  EXPECT_EQ(renderer.uploads(), 1);
  graphic->pixels()->setPixel32(0, 0, 0xFFFFFFFF);
  // Writing through pixels() goes unnoticed by itself; this call is what makes the next textureFor
  // upload again.
  graphic->markDirty();
  EXPECT_EQ(graphic->textureFor(renderer), first);  // updated in place
  graphic->textureFor(renderer);
  EXPECT_EQ(renderer.uploads(), 2);
  EXPECT_EQ(graphic->alphaMask().alphaAt(0, 0), 0xFF);  // the mask follows the pixels
}

TEST(Graphic, DisposedOrEmptyGraphicsDrawNothing) {
  backend::NullRenderer renderer;
  auto empty = std::make_shared<gfx::Graphic>("0x0:-1", gfx::Bitmap(0, 0));
  auto disposed = std::make_shared<gfx::Graphic>("a.png", gfx::Bitmap(2, 2));
  auto texture = disposed->textureFor(renderer);
  disposed->dispose();
  renderer.drawQuads(*empty, kQuad, gfx::BlendMode::NORMAL, false);
  renderer.drawQuads(*disposed, kQuad, gfx::BlendMode::NORMAL, false);
  EXPECT_TRUE(renderer.quadCommands().empty());
  EXPECT_EQ(disposed->pixels(), nullptr);
  // A texture someone still holds outlives the dispose.
  EXPECT_EQ(texture.use_count(), 1);
}

}  // namespace
