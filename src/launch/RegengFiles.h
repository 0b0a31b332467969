#pragma once
// File steps shared by every verified download into the writable area (the resource update and
// the activity templates): whole-file reads, writes that replace their target in one rename, and
// the check of a file against its manifest entry.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "launch/LaunchRegengManager.h"

namespace mj::regeng {

std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Written beside the target (with the ".part" suffix) and renamed over it, so the target is
// whole or absent; false, with nothing left behind, when any step fails.
bool writeReplacing(const std::filesystem::path& target, std::string_view bytes);

// A verified copy of `entry` at `path`: a regular file (not a link) of the entry's size and MD5.
bool matches(const std::filesystem::path& path, const RegengFileEntry& entry);

}  // namespace mj::regeng
