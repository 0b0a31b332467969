#pragma once
// WebView: a web page over the scene. This engine embeds no browser: on the desktop and
// headless a view hands the address to the URL opener the app sets (the device bridge opens
// the system browser) and then reports itself closed on the next frame, so a caller's "a web
// view is showing" flag is cleared. A view hides itself when it closes; its owner removes it.
//
// Addresses that are empty or hold control characters are refused (the failure callback and
// the close follow).

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Node.h"

namespace eng {

class WebView : public Node {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;
  using UrlCallback = std::function<void(WebView&, const std::string& url)>;
  using StartCallback = std::function<bool(WebView&, const std::string& url)>;
  using CloseCallback = std::function<void(WebView&)>;

  static std::shared_ptr<WebView> create();
  const char* getDescription() const override { return "WebView"; }
  // Whether this build shows pages inside the app (never here).
  static constexpr bool kEmbedsBrowser = false;

  // Set once by the app; answers whether the page was opened. Without one pages fail to open.
  static void setUrlOpener(UrlOpener opener);

  void loadURL(const std::string& url);
  void reload();
  const std::string& getUrl() const { return url_; }
  void setScalesPageToFit(bool on) { scalesPageToFit_ = on; }
  bool getScalesPageToFit() const { return scalesPageToFit_; }
  // Showing from loadURL until it reports itself closed.
  bool isShowing() const { return showing_; }

  // Asked before a page opens; false stops it.
  void setOnShouldStartLoading(StartCallback callback) { onShouldStart_ = std::move(callback); }
  // The page was handed to the opener.
  void setOnDidFinishLoading(UrlCallback callback) { onFinish_ = std::move(callback); }
  void setOnDidFailLoading(UrlCallback callback) { onFail_ = std::move(callback); }
  void setOnClosed(CloseCallback callback) { onClosed_ = std::move(callback); }

 private:
  void closeSoon();

  std::string url_;
  bool scalesPageToFit_ = false;
  bool showing_ = false;
  bool closePending_ = false;
  StartCallback onShouldStart_;
  UrlCallback onFinish_;
  UrlCallback onFail_;
  CloseCallback onClosed_;
};

}  // namespace eng
