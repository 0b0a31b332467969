/*
 * Opens SDL_mixer at run time and fills one table of function pointers for the audio code. The
 * SDL_mixer header supplies only the pointer types, so nothing here links against the library. The
 * first MixerLibrary::get() runs load(), which looks up each name through find(); later calls
 * return the same pointer, or the same null.
 */
#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

template <class F>
bool find(void* library, const char* name, F& into) {
  // dlsym returns an untyped address. F is deduced from the table field, so the cast follows the
  // SDL_mixer declaration.
  into = reinterpret_cast<F>(::dlsym(library, name));
  if (!into) logWarning("no audio: SDL_mixer has no %s", name);
  return into != nullptr;
}

MixerLibrary* load() {
  // The library lives as long as the process: chunks and music may be freed by a late destructor.
  void* library = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror() describes the latest dl failure, so it is read before any other dl call.
    logWarning("no audio: %s", ::dlerror());
    return nullptr;
  }
  static MixerLibrary mixer;
  MixerLibrary& m = mixer;
  // The && chain stops at the first missing name, so a failed load logs one name and leaves the
  // later fields null. That is why a partly filled table is not returned.
  const bool all = find(library, "Mix_Init", m.Init) && find(library, "Mix_Quit", m.Quit) &&
                   find(library, "Mix_OpenAudio", m.OpenAudio) && find(library, "Mix_CloseAudio", m.CloseAudio) &&
                   find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
                   find(library, "Mix_LoadMUS_RW", m.LoadMUS_RW) && find(library, "Mix_LoadWAV", m.LoadWAV) &&
                   find(library, "Mix_FreeMusic", m.FreeMusic) && find(library, "Mix_FreeChunk", m.FreeChunk) &&
                   find(library, "Mix_PlayMusic", m.PlayMusic) && find(library, "Mix_HaltMusic", m.HaltMusic) &&
                   find(library, "Mix_PauseMusic", m.PauseMusic) && find(library, "Mix_ResumeMusic", m.ResumeMusic) &&
                   find(library, "Mix_PlayingMusic", m.PlayingMusic) &&
                   find(library, "Mix_PausedMusic", m.PausedMusic) && find(library, "Mix_VolumeMusic", m.VolumeMusic) &&
                   find(library, "Mix_PlayChannel", m.PlayChannel) && find(library, "Mix_HaltChannel", m.HaltChannel) &&
                   find(library, "Mix_Pause", m.Pause) && find(library, "Mix_Resume", m.Resume) &&
                   find(library, "Mix_Playing", m.Playing) && find(library, "Mix_Volume", m.Volume) &&
                   find(library, "Mix_GetChunk", m.GetChunk) && find(library, "Mix_QuerySpec", m.QuerySpec) &&
                   find(library, "Mix_RegisterEffect", m.RegisterEffect) &&
                   find(library, "Mix_UnregisterAllEffects", m.UnregisterAllEffects) &&
                   find(library, "Mix_SetPostMix", m.SetPostMix);
  return all ? &mixer : nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
  // The static's initialiser runs once even with concurrent callers, and a null result is kept, so
  // a failed load is not retried.
  static const MixerLibrary* library = load();
  return library;
}

}  // namespace eng
