#pragma once
// What the table screen's view tests share.

#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj::tabletest {

// Placeholder pictures drawn anywhere below `node` (a frame a view asks for that the art lacks).
inline std::vector<std::string> missingPictures(eng::Node& node) {
  std::vector<std::string> missing;
  node.visitInDrawOrder([&](eng::Node& n) {
    if (auto* s = dynamic_cast<eng::Sprite*>(&n); s && s->isPlaceholder()) missing.push_back(s->getMissingName());
    if (auto* s = dynamic_cast<eng::Scale9Sprite*>(&n); s && s->isPlaceholder())
      missing.push_back("nine-slice " + n.getName());
  });
  return missing;
}

}  // namespace mj::tabletest
