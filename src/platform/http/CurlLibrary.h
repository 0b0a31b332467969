#pragma once
// Internal to the HTTP service: libcurl, opened when the first request goes out. The library and
// the thirty-odd libraries it needs (TLS, LDAP, Kerberos, SSH, ...) take some milliseconds to map
// and relocate; a session that never goes online (offline play, the tools, most tests) never pays.

#include <curl/curl.h>

namespace mj {

struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;

  // The library opened, every function found and its global state set up, once for the process;
  // null when it cannot be (the reason is logged once). The library stays open to the end.
  static const CurlLibrary* get();
  // Whether get() has opened it (for tests of when that happens).
  static bool isOpen();
};

}  // namespace mj
