#pragma once
// Where the platform services report what they refuse or what failed (bad server bytes, a
// dropped connection). The app routes these lines into its own print families by installing a
// sink; until then they go to standard error. Lines never carry request bodies or secrets.

#include <functional>
#include <string_view>

namespace mj {

enum class PlatformLogArea : unsigned char { Http, Socket, Sproto, Zlib };

using PlatformLogSink = std::function<void(PlatformLogArea area, std::string_view line)>;

// Replaces the sink; an empty function restores the standard-error default. Call it from the
// frame thread: the services log only from there.
void setPlatformLogSink(PlatformLogSink sink);
void platformLog(PlatformLogArea area, std::string_view line);
const char* platformLogAreaName(PlatformLogArea area);

}  // namespace mj
