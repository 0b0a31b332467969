#pragma once
// The image download cache behind NetImage: pictures fetched by URL (head pictures, icons,
// activity art) are kept in the writable folder's "image/" folder and found there again.
//
// A cached file is named after the MD5 digest of the whole URL, followed by the URL's extension
// when that is a known image extension (else ".jpg"). Nothing else of the URL reaches the file
// system, so a URL with "../", a query, odd characters or a very long last part can only ever
// name a file directly inside the image folder, and two URLs that end alike do not share a file.
//
// downloadImage starts one HTTP GET per file at a time; an answer with status 200 is written to
// a temporary file beside the target and renamed over it (a reader never sees half a picture),
// and then the bus event named by the URL itself is posted, with no data. A failed download
// stores and posts nothing. Either way the URL may be downloaded again later.

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/utils/MsgBus.h"
#include "platform/http/HttpService.h"

namespace mj {

class DownloadManager : public std::enable_shared_from_this<DownloadManager> {
  struct MadeByCreate {};

 public:
  static constexpr std::string_view kFolderName = "image";
  static constexpr std::chrono::milliseconds kTimeout{30000};

  // The app's cache: made on first use in the writable folder's "image/", which is put at the
  // front of the search paths.
  static DownloadManager& getInstance();
  // What getInstance makes once: a cache in the writable folder's "image/", put at the front of
  // the search paths.
  static std::shared_ptr<DownloadManager> createInWritableFolder(HttpService& service, MsgBus& bus = appMsgBus());

  // A cache in `folder` (created when missing; a trailing '/' is added).
  static std::shared_ptr<DownloadManager> create(std::string folder, HttpService& service, MsgBus& bus = appMsgBus());
  DownloadManager(MadeByCreate, std::string folder, HttpService& service, MsgBus& bus);

  // The file name a URL is cached under; nothing for an empty URL, one that is not http(s) or
  // one whose path ends in a folder (no picture named).
  static std::optional<std::string> fileNameForUrl(std::string_view url);

  // Where the URL's picture is: its place on the search paths when the file exists there, else
  // the path in the image folder where a download stores it. Nothing for an empty URL or one
  // that cannot be downloaded.
  std::optional<std::string> getImageFullPathWithUrl(std::string_view url) const;
  // Starts the download unless one of the same file is running; false when no file name can be
  // made of the URL.
  bool downloadImage(const std::string& url);
  bool isDownloading(std::string_view url) const;

  const std::string& folder() const { return folder_; }

 private:
  void finished(const std::string& url, const std::string& fileName, int status, const std::string& body);

  std::string folder_;
  HttpService* service_ = nullptr;
  MsgBus* bus_ = nullptr;
  std::set<std::string, std::less<>> running_;  // file names being downloaded
};

}  // namespace mj
