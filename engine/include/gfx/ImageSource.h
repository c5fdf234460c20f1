#pragma once
// What image loading accepts: a path, or a graphic someone already holds
// (the game's image cache hands out its pre-uploaded graphics this way).
#include <memory>
#include <string>
#include <variant>

namespace gfx {

class Graphic;

using ImageSource = std::variant<std::string, std::shared_ptr<Graphic>>;

}  // namespace gfx
