/*
 * Loads libcurl at run time and fills a table of function pointers from it. The first call of
 * get() does the loading and later calls reuse its result, a failure included, so a process that
 * could not load the library does not try again.
 */
#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <string>

#include "platform/log/PlatformLog.h"

namespace mj {
namespace {

// The run-time name of the library whose headers the build compiles against: version 4 is the
// interface those headers describe.
constexpr const char* kLibraryName = "libcurl.so.4";

std::atomic<bool> gOpen{false};

// Adds a name not found to missing, separated by commas, so one log line can list them all.
template <class Fn>
bool bind(void* handle, Fn& slot, const char* name, std::string& missing) {
  slot = reinterpret_cast<Fn>(dlsym(handle, name));
  if (!slot) missing += missing.empty() ? name : std::string(", ") + name;
  return slot != nullptr;
}

const CurlLibrary* open() {
  // RTLD_NOW brings unresolved symbols to light here instead of at a first call later; RTLD_LOCAL
  // keeps the library's symbols out of the lookup of libraries loaded afterwards.
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror may return null, which must not be appended to a std::string, hence the fallback to
    // the library name.
    const char* why = dlerror();
    platformLog(PlatformLogArea::Http, std::string("HTTP engine unavailable: ") + (why ? why : kLibraryName));
    return nullptr;
  }
  // Static because its address is returned and used for the rest of the process.
  static CurlLibrary lib;
  std::string missing;
  // The &= below does not short-circuit, so each function is looked up even after one is missing.
  bool all = true;
  all &= bind(handle, lib.global_init, "curl_global_init", missing);
  all &= bind(handle, lib.easy_init, "curl_easy_init", missing);
  all &= bind(handle, lib.easy_setopt, "curl_easy_setopt", missing);
  all &= bind(handle, lib.easy_getinfo, "curl_easy_getinfo", missing);
  all &= bind(handle, lib.easy_strerror, "curl_easy_strerror", missing);
  all &= bind(handle, lib.easy_cleanup, "curl_easy_cleanup", missing);
  all &= bind(handle, lib.slist_append, "curl_slist_append", missing);
  all &= bind(handle, lib.slist_free_all, "curl_slist_free_all", missing);
  all &= bind(handle, lib.multi_init, "curl_multi_init", missing);
  all &= bind(handle, lib.multi_add_handle, "curl_multi_add_handle", missing);
  all &= bind(handle, lib.multi_remove_handle, "curl_multi_remove_handle", missing);
  all &= bind(handle, lib.multi_perform, "curl_multi_perform", missing);
  all &= bind(handle, lib.multi_info_read, "curl_multi_info_read", missing);
  all &= bind(handle, lib.multi_poll, "curl_multi_poll", missing);
  all &= bind(handle, lib.multi_cleanup, "curl_multi_cleanup", missing);
  if (!all) {
    platformLog(PlatformLogArea::Http, "HTTP engine unavailable: " + std::string(kLibraryName) + " lacks " + missing);
    dlclose(handle);
    return nullptr;
  }
  if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    platformLog(PlatformLogArea::Http, "HTTP engine unavailable: its global set-up failed");
    return nullptr;
  }
  // Set only after the global set-up succeeded, so isOpen() stays false after every failure and
  // never triggers loading itself.
  gOpen = true;
  return &lib;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
  // A function-local static: opened once, and every thread sees the one answer.
  static const CurlLibrary* const lib = open();
  return lib;
}

bool CurlLibrary::isOpen() { return gOpen; }

}  // namespace mj
