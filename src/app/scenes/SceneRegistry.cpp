/*
 * Keeps a table from scene names to factories and makes scenes from it, so a caller needs no scene
 * class. An unknown name, an empty factory and a factory that returns no scene all end in the same
 * placeholder, which shows the name and has no controller.
 */
#include "app/scenes/SceneRegistry.h"

#include <algorithm>
#include <map>

#include "app/utils/Log.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

// Created on first use, so registration does not depend on the order in which static objects are
// initialized. The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, SceneFactory, std::less<>>& factories() {
  static std::map<std::string, SceneFactory, std::less<>> all;
  return all;
}

MadeScene namedScene(std::string_view name) {
  MadeScene made;
  made.scene = eng::Scene::create();
  made.scene->setName(std::string(name));
  const eng::Size size = eng::Director::instance().getVisibleSize();
  made.scene->addChild(eng::LayerColor::create(eng::Color4B{24, 92, 64, 255}, size.width, size.height));
  auto label = eng::Label::createWithTTF(std::string(name), "fonts/font_use.ttf", 40);
  label->setPosition({size.width / 2, size.height / 2});
  made.scene->addChild(label);
  return made;
}

}  // namespace

void registerScene(std::string name, SceneFactory factory) { factories()[std::move(name)] = std::move(factory); }

bool hasScene(std::string_view name) { return factories().find(name) != factories().end(); }

std::vector<std::string> registeredSceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

MadeScene createScene(std::string_view name, const Value& args) {
  auto it = factories().find(name);
  if (it != factories().end() && it->second) {
    MadeScene made = it->second(args);
    if (made.scene) return made;
    printError("scene factory of " + std::string(name) + " made no scene");
  } else {
    print_app("no scene registered under " + std::string(name) + ": showing its name");
  }
  return namedScene(name);
}

}  // namespace mj
