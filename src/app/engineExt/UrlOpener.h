#pragma once
// Opening web pages in the system browser: the web views of this build hand their addresses
// here (the displayFactories start-up step binds eng::WebView's URL opener to openWebUrl).
//
// Only http and https addresses are opened: a page address from a server or a table may name a
// web page, never a local file or another program's scheme. A headless run opens nothing (there
// is no browser to show); the address is logged and refused.

#include <functional>
#include <string>

namespace mj {

// What starts the browser; answers whether it took the address. SDL's URL opener by default.
using BrowserLauncher = std::function<bool(const std::string& url)>;
void setBrowserLauncher(BrowserLauncher launcher);
// Back to SDL's opener.
void resetBrowserLauncher();

// Whether the address is an http or https address without control characters or blanks.
bool isWebUrl(const std::string& url);

// Hands a web address to the browser launcher; false (logged) for anything else, on a headless
// run with the default launcher, or when the launcher refuses.
bool openWebUrl(const std::string& url);

}  // namespace mj
