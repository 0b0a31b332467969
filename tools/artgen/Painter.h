#pragma once
// Draws one frame of a recipe into a new RGBA surface of the frame's exact size.

#include <SDL.h>

#include <string>

#include "Recipe.h"

namespace artgen {

// `fontPath` is the TrueType file for texts (may be empty when no frame has a text). Null when
// SDL cannot make the surface.
SDL_Surface* paintFrame(const FrameRecipe& frame, const std::string& fontPath);

}  // namespace artgen
