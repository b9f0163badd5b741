// Writes an RGBA image to a PNG file with libpng.
#pragma once

#include <string>

#include "render/image.h"

namespace frontend {

// False with a one-line message in error when the file cannot be written.
bool write_png(const std::string& path, const render::Image& image, std::string& error);

}  // namespace frontend
