// The purchase dialogs' placeholder art: every frame of their recipes is drawn, at the size the
// recipe gives, into the sheet or the image file the views load.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/engineExt/DisplayFactories.h"
#include "engine/Director.h"
#include "engine/EngineFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

// The frame names of a recipe entry: one, or one per number of its "numbers".
std::vector<std::string> namesOf(const Value& frame) {
  const std::string pattern = frame["name"].asString();
  // Numbers come as a list or as a map with an inclusive range. A pattern "a_%d.png" with from 1
  // and to 3 gives a_1.png, a_2.png and a_3.png.
  const Value& numbers = frame["numbers"];
  std::vector<std::int64_t> values;
  if (numbers.isList()) {
    for (const Value& n : numbers.items()) values.push_back(n.asInt());
  } else if (numbers.isMap()) {
    for (std::int64_t n = numbers["from"].asInt(); n <= numbers["to"].asInt(); ++n) values.push_back(n);
  }
  // Without numbers the name is used as it stands and never goes through the formatter. An empty
  // list, or a range whose start lies above its end, takes this way too.
  if (values.empty()) return {pattern};
  std::vector<std::string> out;
  for (std::int64_t n : values) {
    char buffer[256];
    // The pattern is a printf format that gets one int, so it must hold one matching conversion.
    // Names longer than 255 characters would be cut.
    std::snprintf(buffer, sizeof buffer, pattern.c_str(), static_cast<int>(n));
    out.emplace_back(buffer);
  }
  return out;
}

class PurchaseArtTest : public engtest::EngineTest {};

TEST_F(PurchaseArtTest, EveryFrameOfTheRecipesIsDrawnAtItsSize) {
  // The names of all recipes are gathered here, so the last check can tell that numbered entries
  // were really expanded.
  std::vector<std::string> walked;
  for (const char* recipe :
       {"art/pay/pay.json", "art/pay/package_10.json", "art/pay/activity_005.json", "art/pay/pay_images.json"}) {
    SCOPED_TRACE(recipe);
    const std::string text = eng::FileUtils::instance().getStringFromFile(recipe);
    ASSERT_FALSE(text.empty());
    std::string error;
    const std::optional<Value> doc = Value::parseJson(text, &error);
    ASSERT_TRUE(doc) << error;
    // A recipe with an "atlas" text describes one sheet with many frames. Without it, every frame
    // is an image file of its own, and the two kinds are looked up in different caches.
    const bool atlas = (*doc)["atlas"].isString();
    if (atlas) {
      // The sheet's path is the atlas text followed by the recipe's "description", for which
      // ".json" stands in when there is none. It must be loaded before its frames can be found by
      // name.
      const std::string sheet = (*doc)["atlas"].asString() + (*doc)["description"].asString(".json");
      ASSERT_TRUE(addPVRSpriteFrames(sheet)) << sheet;
    }
    // An empty frame list would let the loop below pass without having checked anything.
    ASSERT_FALSE((*doc)["frames"].items().empty());
    for (const Value& frame : (*doc)["frames"].items()) {
      const float width = static_cast<float>(frame["size"][0].asDouble());
      const float height = static_cast<float>(frame["size"][1].asDouble());
      for (const std::string& name : namesOf(frame)) {
        SCOPED_TRACE(name);
        walked.push_back(name);
        if (atlas) {
          const auto drawn = eng::Director::instance().spriteFrameCache().getSpriteFrameByName(name);
          ASSERT_NE(drawn, nullptr);
          // The original size is compared, which is the size of the frame before any transparent
          // border was trimmed for packing.
          EXPECT_FLOAT_EQ(drawn->getOriginalSize().width, width);
          EXPECT_FLOAT_EQ(drawn->getOriginalSize().height, height);
        } else {
          const std::string file = (*doc)["folder"].asString() + "/" + name;
          const auto texture = eng::Director::instance().textureCache().addImage(file);
          ASSERT_NE(texture, nullptr) << file;
          EXPECT_EQ(texture->getPixelsWide(), static_cast<int>(width));
        }
      }
    }
  }
  // The numbered entries were expanded: the coupon badges of every coupon item.
  for (const char* badge : {"btn_icon_coupon_7401.png", "btn_icon_coupon_7408.png"})
    EXPECT_NE(std::find(walked.begin(), walked.end(), badge), walked.end()) << badge;
  // This covers the whole walk over the four recipes, after the lookups have had their chance to
  // report an error.
  EXPECT_EQ(errorsMentioning("missing"), 0u);
}

}  // namespace
}  // namespace mj
