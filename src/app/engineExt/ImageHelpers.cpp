/*
 * Turns image names into server addresses and starts downloads of images that are not stored yet.
 * Both address functions work alike: pick url or fallback, pass a full address or an empty choice
 * through, refuse a name that is not plain, and otherwise build the address from the server
 * endpoints. The download service sits in one shared slot, which has to be set before
 * checkDownloadImage can start anything.
 */
#include "app/engineExt/ImageHelpers.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/configs/BuildConfig.h"
#include "app/engineExt/ExtLog.h"
#include "app/network/DownloadManager.h"
#include "app/utils/Crypto.h"

namespace mj {
namespace {

bool startsWithHttp(std::string_view text) { return text.substr(0, 4) == "http"; }

std::string_view chooseImage(std::string_view url, std::string_view fallback) {
  if (!url.empty()) return url;
  if (!fallback.empty()) return fallback;
  return url;
}

// The cast is needed because std::isalnum is undefined for negative values other than EOF, and a
// char outside ASCII may be negative.
bool isNameByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '.' || c == '_' || c == '-';
}

std::shared_ptr<ImageDownloadService>& downloadService() {
  static std::shared_ptr<ImageDownloadService> service;
  return service;
}

}  // namespace

bool isPlainImageName(std::string_view name) {
  if (name.empty()) return false;
  std::size_t start = 0;
  // Runs once more when start equals the size, so that the empty part after a trailing slash is
  // seen: "a/" is refused, as are "/a" and "a//b".
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (!std::all_of(part.begin(), part.end(), isNameByte)) return false;
    start = end + 1;
  }
  return true;
}

std::string NetImageUrl(std::string_view url, std::string_view fallback) {
  const std::string_view chosen = chooseImage(url, fallback);
  if (chosen.empty() || startsWithHttp(chosen)) return std::string(chosen);
  if (!isPlainImageName(chosen)) {
    extLogError("NetImageUrl - refused image name \"" + std::string(chosen) + "\"");
    return {};
  }
  return iconImageUrl(serverEndpoints(), chosen);
}

std::string NetHeadImageUrl(std::string_view url, std::string_view fallback) {
  const std::string_view chosen = chooseImage(url, fallback);
  if (chosen.empty() || startsWithHttp(chosen)) return std::string(chosen);
  if (!isPlainImageName(chosen)) {
    extLogError("NetHeadImageUrl - refused image name \"" + std::string(chosen) + "\"");
    return {};
  }
  return userHeadImageUrl(serverEndpoints(), chosen);
}

std::string localImageFileName(std::string_view url) {
  return DownloadManager::fileNameForUrl(url).value_or(std::string());
}

void setImageDownloadService(std::shared_ptr<ImageDownloadService> service) { downloadService() = std::move(service); }

void checkDownloadImage(std::string_view url) {
  if (url.empty()) return;
  // The stored check and the download both use this full address, so a bare name and its full
  // address count as the same image.
  const std::string address = NetImageUrl(url);
  // Empty here means that the name was refused, which NetImageUrl has already logged.
  if (address.empty()) return;
  const auto& service = downloadService();
  if (!service) {
    extLogError("checkDownloadImage - no image download service for " + address);
    return;
  }
  if (!service->isImageStored(address)) service->downloadImage(address);
}

}  // namespace mj
