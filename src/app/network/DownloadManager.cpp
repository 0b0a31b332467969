/*
 * Maps a picture URL to a file name, finds that file on the search paths, or fetches it over HTTP
 * into the cache folder. fileNameForUrl is the common key: lookup, the set of running downloads
 * and the stored file all use it, so a URL it rejects is neither located nor fetched.
 * downloadImage registers the name once the request was sent, and finished removes it, stores the
 * bytes and posts the URL on the bus.
 */
#include "app/network/DownloadManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/utils/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpRequest.h"

namespace mj {
namespace {

constexpr std::array<std::string_view, 6> kImageExtensions = {".png", ".jpg", ".jpeg", ".gif", ".webp", ".bmp"};
constexpr std::string_view kDefaultExtension = ".jpg";

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool isHttpUrl(std::string_view url) {
  const std::string head = lowerAscii(url.substr(0, 8));
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// The known image extension of the URL's last path part (lower case), else the default.
std::string_view extensionOf(std::string_view url) {
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  const std::size_t schemeEnd = path.find("://");
  // Without this the slashes of "://" would make the host of a bare address look like a file name.
  if (schemeEnd != std::string_view::npos) path.remove_prefix(schemeEnd + 3);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return kDefaultExtension;  // a bare host has no file part
  const std::string_view last = path.substr(slash + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return kDefaultExtension;
  const std::string ext = lowerAscii(last.substr(dot));
  for (std::string_view known : kImageExtensions) {
    // Returns the table's entry and not `ext`, since a view of that local string would dangle.
    if (ext == known) return known;
  }
  return kDefaultExtension;
}

}  // namespace

DownloadManager& DownloadManager::getInstance() {
  static const std::shared_ptr<DownloadManager> instance = createInWritableFolder(HttpService::shared());
  return *instance;
}

std::shared_ptr<DownloadManager> DownloadManager::createInWritableFolder(HttpService& service, MsgBus& bus) {
  eng::FileUtils& files = eng::FileUtils::instance();
  auto made = create(files.getWritablePath() + std::string(kFolderName) + "/", service, bus);
  files.addSearchPath(made->folder(), true);
  return made;
}

std::shared_ptr<DownloadManager> DownloadManager::create(std::string folder, HttpService& service, MsgBus& bus) {
  return std::make_shared<DownloadManager>(MadeByCreate{}, std::move(folder), service, bus);
}

DownloadManager::DownloadManager(MadeByCreate, std::string folder, HttpService& service, MsgBus& bus)
    : folder_(std::move(folder)), service_(&service), bus_(&bus) {
  // File names are appended to folder_ directly, so the trailing slash is required.
  if (folder_.empty() || folder_.back() != '/') folder_ += '/';
  if (!eng::FileUtils::instance().createDirectory(folder_)) printError("image cache: cannot create %s", folder_);
}

std::optional<std::string> DownloadManager::fileNameForUrl(std::string_view url) {
  if (url.empty() || !isHttpUrl(url)) return std::nullopt;
  // An address ending in a folder names no picture: asking the server for it only earns a 404.
  const std::string_view path = url.substr(0, url.find_first_of("?#"));
  if (path.ends_with('/')) return std::nullopt;
  // The digest covers the query too, so the same picture with "?v=1" and "?v=2" is cached as two
  // files.
  return md5Hex(url) + std::string(extensionOf(url));
}

std::optional<std::string> DownloadManager::getImageFullPathWithUrl(std::string_view url) const {
  const std::optional<std::string> name = fileNameForUrl(url);
  if (!name) return std::nullopt;
  std::string found = eng::FileUtils::instance().fullPathForFilename(*name);
  if (!found.empty()) return found;
  // This path may not exist yet, so a result is no proof that the picture was downloaded.
  return folder_ + *name;
}

bool DownloadManager::isDownloading(std::string_view url) const {
  const std::optional<std::string> name = fileNameForUrl(url);
  return name && running_.count(*name) > 0;
}

bool DownloadManager::downloadImage(const std::string& url) {
  const std::optional<std::string> name = fileNameForUrl(url);
  if (!name) {
    print_http("image cache: no file name for \"%s\"", url);
    return false;
  }
  // True also means that a download already runs; its single event serves both callers.
  if (running_.count(*name)) return true;
  auto http = HttpRequest::create(HttpMethod::Get, url);
  http->setResponseType(HttpResponseType::Binary);
  http->setTimeout(kTimeout);
  // A weak pointer, so a pending download does not keep the cache alive.
  const std::weak_ptr<DownloadManager> weak = weak_from_this();
  http->setOnComplete([weak, url, fileName = *name](HttpRequest& done) {
    if (auto self = weak.lock()) self->finished(url, fileName, done.status(), done.responseBytes());
  });
  if (!service_->send(http)) {
    print_http("image cache: cannot start %s", url);
    return false;
  }
  running_.insert(*name);
  print_http("image cache: downloading %s", url);
  return true;
}

void DownloadManager::finished(const std::string& url, const std::string& fileName, int status,
                               const std::string& body) {
  // Cleared before the status check, so a failed URL can be requested again and listeners of the
  // event find the download ended.
  running_.erase(fileName);
  if (status != 200) {
    print_http("image cache: %s failed with status %d", url, status);
    return;
  }
  // writeDataToFile writes a temporary file beside the target and renames it over the target.
  if (!eng::FileUtils::instance().writeDataToFile(body, folder_ + fileName)) {
    printError("image cache: cannot store %s", fileName);
    return;
  }
  // Posted only after the file is stored, so a listener can load it at once.
  bus_->sendMsg(url);
}

}  // namespace mj
