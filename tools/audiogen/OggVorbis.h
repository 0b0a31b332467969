#pragma once
// Ogg Vorbis encoding (libvorbisenc), the format the window's SDL_mixer plays.

#include <string>

#include "Wave.h"

namespace audiogen {

// The encoded file; `quality` is Vorbis's variable-rate quality, -0.1 to 1. Throws
// std::runtime_error when the encoder refuses the rate.
std::string encodeOggVorbis(const Wave& wave, float quality);

}  // namespace audiogen
