/*
 * Runs each load in one pass: check the address, ask the start callback, call the shared opener,
 * report the result, and in every case queue a close for the next frame.
 */
#include "engine/widgets/WebView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

WebView::UrlOpener& opener() {
  static WebView::UrlOpener o;
  return o;
}

}  // namespace

std::shared_ptr<WebView> WebView::create() { return std::make_shared<WebView>(); }

void WebView::setUrlOpener(UrlOpener o) { opener() = std::move(o); }

void WebView::loadURL(const std::string& url) {
  // A callback may drop the owner's last reference; this one keeps the view alive until the
  // function returns.
  std::shared_ptr<Node> keep = shared_from_this();
  url_ = url;
  showing_ = true;
  setVisible(true);
  const bool control = std::any_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Compared as unsigned, so UTF-8 bytes such as 0xC3 pass instead of looking negative; a tab
    // (0x09) is refused, a space (0x20) is not.
    return u < 0x20 || u == 0x7F;
  });
  if (url.empty() || control) {
    logError("web view: address refused");
    if (onFail_) onFail_(*this, url);
    closeSoon();
    return;
  }
  if (onShouldStart_ && !onShouldStart_(*this, url)) {
    closeSoon();
    return;
  }
  const bool opened = opener() && opener()(url);
  if (!opened) {
    logError("web view: no browser took %s", url.c_str());
    if (onFail_) onFail_(*this, url);
  } else if (onFinish_) {
    onFinish_(*this, url);
  }
  closeSoon();
}

void WebView::reload() {
  if (!url_.empty()) loadURL(url_);
}

void WebView::closeSoon() {
  // Loads that come before the queued close has run share that one close.
  if (closePending_) return;
  closePending_ = true;
  std::weak_ptr<Node> weak = weak_from_this();
  // On the next frame, so a caller that sets its flag after loadURL sees it cleared.
  Director::instance().scheduler().performInNextFrame([weak]() {
    auto node = weak.lock();
    if (!node) return;
    auto& view = static_cast<WebView&>(*node);
    // Cleared before the callback, so a load started from onClosed_ can queue its own close.
    view.closePending_ = false;
    view.showing_ = false;
    view.setVisible(false);
    if (view.onClosed_) view.onClosed_(view);
  });
}

}  // namespace eng
