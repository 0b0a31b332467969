/*
 * Checks an address and hands it to a replaceable function that starts the browser. openWebUrl
 * asks isWebUrl first, so the launcher receives only addresses that pass it, and a refusal at
 * either step is logged and answered with false. The current launcher is one function-local static
 * that the setter, the reset and openWebUrl share.
 */
#include "app/engineExt/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "app/engineExt/ExtLog.h"
#include "engine/Director.h"

namespace mj {
namespace {

bool sdlLaunch(const std::string& url) {
  if (eng::Director::instance().headless() != nullptr) {
    extLogInfo("openWebUrl - headless run, no browser for " + url);
    return false;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

BrowserLauncher& launcher() {
  static BrowserLauncher l = sdlLaunch;
  return l;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

// An empty function brings back the SDL opener, so the stored launcher can be called without a
// check.
void setBrowserLauncher(BrowserLauncher l) { launcher() = l ? std::move(l) : BrowserLauncher(sdlLaunch); }
void resetBrowserLauncher() { launcher() = sdlLaunch; }

bool isWebUrl(const std::string& url) {
  const bool schemeOk =
      (startsWithNoCase(url, "http://") && url.size() > 7) || (startsWithNoCase(url, "https://") && url.size() > 8);
  if (!schemeOk) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // The cast to unsigned matters: where char is signed, bytes from 0x80 up would be negative and
    // count as blanks.
    return u <= 0x20 || u == 0x7F;
  });
}

bool openWebUrl(const std::string& url) {
  if (!isWebUrl(url)) {
    extLogError("openWebUrl - not a web address, refused: " + url);
    return false;
  }
  if (!launcher()(url)) {
    extLogError("openWebUrl - the browser did not take " + url);
    return false;
  }
  return true;
}

}  // namespace mj
