#pragma once
// The release switch and the debug switches that follow from it. kIsRelease comes from the build
// (the CMake option MJ_RELEASE). Kept apart from the endpoints of BuildConfig.h, so code that only
// asks whether this is a release build is not rebuilt when a default endpoint changes.

namespace mj {

#if defined(MJ_RELEASE) && MJ_RELEASE
inline constexpr bool kIsRelease = true;
#else
inline constexpr bool kIsRelease = false;
#endif

// Each log family writes only in debug builds; a release build writes no log and no log file.
inline constexpr bool kDebugApp = !kIsRelease;
inline constexpr bool kDebugInfo = !kIsRelease;
inline constexpr bool kDebugHTTP = !kIsRelease;
inline constexpr bool kDebugSocket = !kIsRelease;
inline constexpr bool kDebugManager = !kIsRelease;
inline constexpr bool kDebugST = !kIsRelease;
inline constexpr bool kDebugAi = !kIsRelease;
inline constexpr bool kAppLogFile = !kIsRelease;

}  // namespace mj
