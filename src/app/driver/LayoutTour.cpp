#include "app/driver/LayoutTour.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/AlertTables.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameTableEntry.h"
#include "app/driver/DialogCatalogue.h"
#include "app/driver/LayoutCheck.h"
#include "app/models/minigame/MiniGamesManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/SceneRegistry.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/views/public/DialogOpener.h"
#include "app/views/rankmatch/RankmatchContentNode.h"
#include "app/views/setting/SettingAlertLayer.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"

namespace mj::drive {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The start-up reaches the home screen well within this (no server answering included).
constexpr int kMaxStartFrames = 60 * 120;
// A scene entry, with its fade and its first requests, is over within this.
constexpr int kMaxSceneFrames = 60 * 20;
// Opening animations of dialogs and screens end within this.
constexpr int kSettleFrames = 60;
// The offline hall the tour sits down in.
constexpr std::int64_t kTourHall = 103;

void frames(eng::HeadlessBackend& backend, int n) {
  for (int i = 0; i < n && !eng::Director::instance().isEndRequested(); ++i) backend.advance(kFrame);
}

template <class Ready>
bool waitFor(eng::HeadlessBackend& backend, int limit, Ready ready) {
  for (int i = 0; i < limit && !eng::Director::instance().isEndRequested(); ++i) {
    if (ready()) return true;
    backend.advance(kFrame);
  }
  return ready();
}

std::string runningSceneName() {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  return scene ? scene->getName() : std::string();
}

bool sceneShows(const std::string& name) {
  return !eng::Director::instance().isInTransition() && runningSceneName() == name;
}

// Frames with a pause each, so answers that come on the real clock (the service's) arrive.
template <class Ready>
bool waitForService(eng::HeadlessBackend& backend, double seconds, Ready ready) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && !eng::Director::instance().isEndRequested()) {
    if (ready()) return true;
    backend.advance(kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return ready();
}

// A service's answer reaches an open screen within this.
constexpr double kServiceSeconds = 15.0;

// The first shown node of that class, or of that name, below `node`, or null.
eng::Node* findOfType(eng::Node& node, std::string_view type) {
  NodeQuery query;
  query.type = type;
  return findShownNode(node, query);
}
eng::Node* findNamed(eng::Node& node, std::string_view name) {
  NodeQuery query;
  query.name = name;
  return findShownNode(node, query);
}

// The ranked page of a player signed up for its running round, as the page's own sign-up button
// gets there: asked once, the page is ready when its enter button has taken the sign-up's place
// and the sign-up's word has gone again.
std::function<bool()> rankedPageSignedUp() {
  auto asked = std::make_shared<bool>(false);
  auto since = std::make_shared<int>(0);
  return [asked, since] {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return false;
    auto* page = dynamic_cast<RankmatchContentNode*>(findOfType(*scene, "RankmatchContentNode"));
    if (!page) return false;
    // The rules a first sign-up opens by themselves are closed, as a player closes them.
    if (auto* rules = dynamic_cast<AlertLayerBase*>(findOfType(*scene, "RankmatchRuleAlertLayer"))) {
      if (!rules->getShowing() && !rules->getHiding()) rules->close();
      *since = 0;
      return false;
    }
    if (!*asked && findNamed(*page, "rankmatchSelfSignup")) {
      *asked = true;
      page->rankmatchContentNodeClickedSignup();
      return false;
    }
    // The "报名成功" toast shows for a second and then fades: looked at once it has gone.
    if (!findNamed(*page, "rankmatchSelfEnter")) return false;
    return ++*since > 150;
  };
}

// The scenes the tour enters plainly, with no arguments; the table is sat down at.
std::shared_ptr<AlertRootLayer> alertStack() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

void closeDialogs() {
  if (auto stack = alertStack()) stack->popAllAlertLayer(true);
}

std::function<bool()> openDialog(DialogSpec spec) {
  return [spec = std::move(spec)] { return openDialogNow(spec); };
}

// The mini-game scene plays the game the player picked from the list the service sent; offline
// no list came, so the tour lists the one game as the service does before it picks it.
void pickTourMiniGame() {
  MiniGamesManager& games = gMgr().getMiniGamesManager();
  constexpr std::int64_t game = MiniGamesManager::kGame202Id;
  if (!games.getGameInfo(game)) {
    games.setGamesList(
        Value::list({Value::map({{"id", game}, {"seq", 0}, {"settleCount", 0}, {"newPlayerCount", 0}})}));
  }
  games.setCurGameId(game);
}

std::function<bool()> enterScene(std::string name) {
  return [name] {
    if (runningSceneName() == name) return true;
    if (name == "GameSingleScene") return enterOfflineTable(kTourHall) == TableEntry::kEntered;
    if (name == "MiniGameScene") pickTourMiniGame();
    return app() && app()->enterScene(name, Value(), std::string(), 0.0);
  };
}

std::string htmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A file name for the screen: letters, digits and '-' kept, the rest '_'.
std::string fileNameOf(std::size_t index, const std::string& name) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%03zu-", index);
  std::string out = prefix;
  for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
  return out + ".png";
}

struct Visited {
  std::string name;
  std::string picture;  // file name in the gallery, empty when none was written
  std::vector<LayoutFinding> findings;
};

bool writeGalleryIndex(const std::filesystem::path& dir, const std::vector<Visited>& visited) {
  std::ofstream page(dir / "index.html");
  page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens</title>\n"
          "<style>body{font-family:sans-serif;background:#222;color:#eee}"
          "section{display:inline-block;vertical-align:top;margin:8px;width:580px}"
          "img{width:569px;border:1px solid #555}h2{font-size:15px}li{font-size:12px;color:#f99}"
          ".clean{color:#9f9;font-size:12px}</style></head><body>\n";
  std::size_t total = 0;
  for (const auto& v : visited) total += v.findings.size();
  page << "<h1>" << visited.size() << " screens, " << total << " findings</h1>\n";
  for (const auto& v : visited) {
    page << "<section id=\"" << htmlEscaped(v.name) << "\"><h2>" << htmlEscaped(v.name) << "</h2>\n";
    if (!v.picture.empty())
      page << "<img src=\"" << htmlEscaped(v.picture) << "\" alt=\"" << htmlEscaped(v.name) << "\">\n";
    if (v.findings.empty()) {
      page << "<p class=\"clean\">no findings</p>\n";
    } else {
      page << "<ul>\n";
      for (const auto& f : v.findings) {
        page << "<li><b>" << htmlEscaped(f.kind) << "</b> " << htmlEscaped(f.node) << ": " << htmlEscaped(f.detail)
             << "</li>\n";
      }
      page << "</ul>\n";
    }
    page << "</section>\n";
  }
  page << "</body></html>\n";
  return static_cast<bool>(page);
}

}  // namespace

std::vector<ScreenVisit> layoutCatalogue() {
  std::vector<ScreenVisit> visits;
  visits.push_back({"HomeScene", enterScene("HomeScene")});
  // Pages a dialog shows after a tap or once the service answered: the settings' about page,
  // and, logged in, the mail box with the account's mails (a new account has its welcome mail).
  // They come first, while the login of the tour's start still stands (later dialogs of the
  // tour sign the player out).
  const auto fromHome = [](std::function<std::shared_ptr<AlertLayerBase>(AlertRootLayer&)> open) {
    return [open = std::move(open)] {
      auto controller = ControllerBase::current();
      if (!homeScreenReady() || !controller || !controller->getAlertRootLayer()) return false;
      AlertRootLayer& stack = *controller->getAlertRootLayer();
      stack.popAllAlertLayer();
      auto opened = open(stack);
      return opened && opened->getParent() != nullptr;
    };
  };
  visits.push_back({"settings about page", fromHome([](AlertRootLayer& stack) -> std::shared_ptr<AlertLayerBase> {
                      auto opened = stack.showSettingAlertLayer();
                      if (auto* settings = dynamic_cast<SettingAlertLayer*>(opened.get())) settings->showView(kAbout);
                      return opened;
                    })});
  if (gMgr().getUserManager().getUserData()) {
    visits.push_back({"mail box with mail", fromHome([](AlertRootLayer& stack) {
                        return stack.showRegisteredDialog(AlertId::kMessageAlertLayer, Value::map());
                      }),
                      [] {
                        eng::Scene* scene = eng::Director::instance().getRunningScene();
                        return scene && findOfType(*scene, "MessageTabCell") != nullptr;
                      }});
  }
  if (gMgr().getUserManager().getUserData()) {
    // Signed up for the running round, the page's tabs carry the signed-up badge and its bar the
    // enter button.
    visits.push_back({"ranked match signed up", fromHome([](AlertRootLayer& stack) {
                        return stack.showRegisteredDialog(AlertId::kRank, Value::map({{"entranceName", "大厅"}}));
                      }),
                      rankedPageSignedUp()});
  }
  const excel::AlertTable table = excel::AlertTable::load();
  for (std::int64_t id : table.ids()) {
    // A row whose id has a dialog class of its own is that dialog's texts, visited below.
    if (AlertRootLayer::hasDialog(id)) continue;
    visits.push_back({"alert:" + std::to_string(id), openDialog({DialogSpec::Kind::Alert, id, {}})});
  }
  // The catalogue's dialogs, each with the data play gives it.
  for (DialogVisit& dialog : dialogCatalogue(eng::FileUtils::instance().getWritablePath())) {
    visits.push_back({dialog.name, fromHome(std::move(dialog.open))});
  }
  for (const std::string& scene : registeredSceneNames()) {
    if (scene == "HomeScene") continue;
    visits.push_back({scene, enterScene(scene)});
  }
  return visits;
}

int runLayoutTour(eng::HeadlessBackend& backend, const LayoutTourOptions& options, std::FILE* out) {
  if (!waitFor(backend, kMaxStartFrames, [] { return homeScreenReady(); })) {
    std::fprintf(stderr, "mahjong: the home screen did not come; nothing was checked\n");
    return 2;
  }
  std::vector<ScreenVisit> visits = layoutCatalogue();
  if (!options.only.empty()) {
    std::set<std::string> known;
    for (const auto& v : visits) known.insert(v.name);
    for (const auto& name : options.only) {
      if (!known.count(name)) {
        std::fprintf(stderr, "mahjong: --check-layout: no screen is named %s\n", name.c_str());
        return 2;
      }
    }
    const std::set<std::string> wanted(options.only.begin(), options.only.end());
    visits.erase(
        std::remove_if(visits.begin(), visits.end(), [&](const ScreenVisit& v) { return !wanted.count(v.name); }),
        visits.end());
  }
  const std::filesystem::path gallery = options.galleryDir;
  std::vector<Visited> visited;
  bool any = false;
  for (const ScreenVisit& visit : visits) {
    const bool isScene = hasScene(visit.name);
    // Every screen is opened from the home screen, as a player reaches it; dialogs open there.
    if (!homeScreenReady()) {
      enterScene("HomeScene")();
      waitFor(backend, kMaxSceneFrames, [] { return homeScreenReady(); });
    }
    Visited v{visit.name, {}, {}};
    bool opened = visit.open();
    if (opened && isScene) opened = waitFor(backend, kMaxSceneFrames, [&] { return sceneShows(visit.name); });
    if (opened && visit.ready) opened = waitForService(backend, kServiceSeconds, visit.ready);
    if (opened) {
      frames(backend, kSettleFrames);
      v.findings = checkRunningScreen(backend, visit.name);
    } else {
      eng::Rect whole{0.0f, 0.0f, eng::Director::instance().getVisibleSize().width,
                      eng::Director::instance().getVisibleSize().height};
      v.findings.push_back(
          LayoutFinding{visit.name, runningSceneName(), kNotOpened, whole, "the screen could not be opened"});
    }
    if (!gallery.empty()) {
      v.picture = fileNameOf(visited.size() + 1, visit.name);
      if (!backend.saveScreenshot((gallery / v.picture).string())) v.picture.clear();
    }
    if (options.printFindings) {
      for (const auto& f : v.findings) std::fprintf(out, "%s\n", f.toValue().toJson().c_str());
      std::fflush(out);
    }
    any = any || !v.findings.empty();
    if (!isScene) closeDialogs();
    frames(backend, 2);
    visited.push_back(std::move(v));
  }
  if (!gallery.empty() && !writeGalleryIndex(gallery, visited)) {
    std::fprintf(stderr, "mahjong: --gallery: could not write %s\n", (gallery / "index.html").string().c_str());
    return 2;
  }
  return any && options.printFindings ? 1 : 0;
}

}  // namespace mj::drive
