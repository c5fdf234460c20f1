/*
 * Numbers renderers from a process-wide atomic counter that starts at 1.
 */
#include "gfx/Renderer.h"

#include <atomic>

namespace gfx {

namespace {
std::atomic<std::uint64_t> nextRendererId{1};
}

Renderer::Renderer() : id_(nextRendererId++) {}

}  // namespace gfx
