#pragma once
// Addresses of server images and the file names they are stored under on the device.
//
// A value that begins with "http" is a full address and is used as it is. Any other value is
// the name of a file on the resource server; it is used only when it is a plain relative path
// (letters, digits, ".", "_", "-" and "/" between non-empty parts, no "." or ".." part), so a
// name from a server answer can never change what the address points to. A name that is not
// plain is logged and gives the empty address.

#include <memory>
#include <string>
#include <string_view>

namespace mj {

// The fallback is used when url is empty; when both are empty the result is url itself. A
// file name gives the icon base address followed by "icon_img/" and the name.
std::string NetImageUrl(std::string_view url, std::string_view fallback = {});
// The same choice; a file name gives "http://", the head-picture host, "/kolt/res/" and the
// name.
std::string NetHeadImageUrl(std::string_view url, std::string_view fallback = {});
// Whether `name` is a plain relative file path as described above.
bool isPlainImageName(std::string_view name);

// The name a downloaded image is stored under, the download cache's own rule: the MD5 digest of
// its address followed by the address's image extension, ".jpg" when it has no known one.
// Nothing of the address itself reaches the file system. Empty for an empty or non-http(s)
// address.
std::string localImageFileName(std::string_view url);

// The image download service (the ui kit's start-up step binds the download manager's cache).
class ImageDownloadService {
 public:
  virtual ~ImageDownloadService() = default;
  // Whether the image of the address is already stored on the device.
  virtual bool isImageStored(const std::string& url) = 0;
  // Starts a download of the address; false when none could be started.
  virtual bool downloadImage(const std::string& url) = 0;
};
void setImageDownloadService(std::shared_ptr<ImageDownloadService> service);

// Starts the download of NetImageUrl(url) when that image is not stored yet. An empty url does
// nothing; without a bound service nothing is downloaded (logged).
void checkDownloadImage(std::string_view url);

}  // namespace mj
