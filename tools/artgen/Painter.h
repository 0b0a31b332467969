#pragma once
// Draws one frame of a recipe into a new RGBA surface of the frame's exact size.

#include <SDL.h>

#include <functional>
#include <string>

#include "Recipe.h"

namespace artgen {

// The frames and parts that "frame" shapes compose with, by name; null when none has it.
using FrameLookup = std::function<const FrameRecipe*(const std::string& name)>;

// `fontPath` is the TrueType file for texts (may be empty when no frame has a text); `lookup`
// finds composed frames (none: "frame" shapes draw nothing). Null when SDL cannot make the
// surface.
SDL_Surface* paintFrame(const FrameRecipe& frame, const std::string& fontPath, const FrameLookup& lookup = {});

}  // namespace artgen
