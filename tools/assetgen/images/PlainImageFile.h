#pragma once
// Writes one plain image of the catalogue: a canvas of its catalogued size,
// drawn by the caller and saved under its path.
#include <cairo.h>

#include <functional>
#include <string>

#include "Job.h"

namespace assetgen::images {

inline const std::string imagesDir = "assets/images/";

void writePlainImage(const Output& out, const std::string& path,
                     const std::function<void(cairo_t* cr, int width, int height)>& draw);

}  // namespace assetgen::images
