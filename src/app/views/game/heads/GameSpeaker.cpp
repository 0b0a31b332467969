/*
 * Clip names pass through clipPath, which picks folder and prefix by sex and appends the ui kit's
 * suffix; speakCommon builds its name and goes through speak as well.
 */
#include "app/views/game/heads/GameSpeaker.h"

#include "app/uikit/UiKit.h"

namespace mj {

std::string GameSpeaker::clipPath(std::string_view name) const {
  const bool woman = sex_ && *sex_ == 0;
  std::string path = woman ? "voice/woman/w_" : "voice/man/m_";
  path += name;
  path += '.';
  path += uiKit().audioFileSuffix;
  return path;
}

void GameSpeaker::speak(std::string_view name) const { uiKit().playEffect(clipPath(name)); }

void GameSpeaker::speakCommon(std::optional<std::int64_t> number) const {
  if (!number) return;
  speak("common" + std::to_string(*number));
}

}  // namespace mj
