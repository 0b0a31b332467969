#pragma once
// The user-data folder: the writable folder where every state file and log file lies. The
// device bridge knows it (device_getUserDataSavePath); start-up sets it here once, before the
// logging module writes its first line and before the stores open their files.

#include <string>
#include <string_view>

namespace mj {

void setUserDataSavePath(std::string folder);
// The folder as set, or the empty text before start-up set it.
const std::string& userDataSavePath();
// The folder followed by `fileName` (a "/" is put between them when the folder lacks one);
// the empty text while no folder is set, so nothing is ever written to the working directory.
std::string userDataFilePath(std::string_view fileName);

}  // namespace mj
