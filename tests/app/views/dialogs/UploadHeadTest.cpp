// The head picture upload layer: the framing on the screen, the veil, the turns, the two files it
// writes, the request to the upload server and the answers, closing, and the touch isolation.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/network/HttpClient.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/public/head/UploadHeadLayer.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "fakes/FakeHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj::dialogtest {
namespace {

// The picked picture: 600 x 800, quarters blue (top left), yellow (top right), red (bottom
// left) and green (bottom right).
constexpr eng::Color4B kBlue{30, 60, 220, 255};
// Any two of the four colours differ by at least 150 in some channel, for example red and yellow
// by 175 in green. The tolerances used below, 60 at most, therefore cannot confuse two quarters.
constexpr eng::Color4B kYellow{235, 215, 40, 255};
constexpr eng::Color4B kRed{220, 40, 40, 255};
constexpr eng::Color4B kGreen{40, 190, 70, 255};

// Draws the four quarters with y counted downwards from the top and saves them as a PNG. The
// result is the file's path, or an empty string when saving failed, which SetUp checks.
std::string writeQuarters(const std::filesystem::path& folder, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  const auto fill = [&](int x, int y, int rw, int rh, eng::Color4B c) {
    SDL_Rect r{x, y, rw, rh};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  };
  // The right and lower quarters take what is left after the halving, so an odd size has no
  // unpainted strip: a width of 601 splits into 300 and 301.
  fill(0, 0, w / 2, h / 2, kBlue);
  fill(w / 2, 0, w - w / 2, h / 2, kYellow);
  fill(0, h / 2, w / 2, h - h / 2, kRed);
  fill(w / 2, h / 2, w - w / 2, h - h / 2, kGreen);
  const std::string path = (folder / "picked.png").string();
  const bool ok = eng::saveImageFile(s, path, eng::ImageFormat::Png);
  SDL_FreeSurface(s);
  return ok ? path : std::string();
}

// A picture read from a file (pixel coordinates, origin top left).
class Picture {
 public:
  // Owns the loaded surface until destruction. The surface is null when the file could not be
  // loaded, so ok() has to be checked before the size or a pixel is read.
  explicit Picture(const std::string& path) : s_(eng::loadImageSurface(path)) {}
  ~Picture() {
    if (s_) SDL_FreeSurface(s_);
  }
  bool ok() const { return s_ != nullptr; }
  int width() const { return s_->w; }
  int height() const { return s_->h; }
  // Reads four bytes per pixel in the order red, green, blue, alpha, so the surface must have that
  // layout and x and y must lie inside it. Rows are stepped by the pitch because they can be
  // longer than width * 4.
  eng::Color4B at(int x, int y) const {
    SDL_LockSurface(s_);
    const auto* p = static_cast<const std::uint8_t*>(s_->pixels) + y * s_->pitch + x * 4;
    eng::Color4B c{p[0], p[1], p[2], p[3]};
    SDL_UnlockSurface(s_);
    return c;
  }
  // The first column of row `y` whose colour is no longer the colour at column 2.
  int edgeInRow(int y) const {
    const eng::Color4B first = at(2, y);
    for (int x = 3; x < width(); ++x) {
      // The tolerance of 60 lets small JPEG differences pass, while the step from one quarter to
      // the next is far larger. A row of one colour ends in -1.
      if (!near(at(x, y), first, 60)) return x;
    }
    return -1;
  }

 private:
  SDL_Surface* s_ = nullptr;
};

// Binary mode keeps the bytes exactly as stored, so they can be compared with what was sent. A
// file that cannot be opened gives an empty string, not an error.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Puts a loopback upload server and a real HttpClient behind the account links, which is how the
// layer's upload gets to them. Requests move on when service_ is polled, directly or through
// untilAnswered.
class UploadHeadTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    upload_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    endpoints_.UploadHttpIp = "127.0.0.1";
    // The port is known only once the fake server exists, so the server is made before the
    // endpoints are filled in.
    endpoints_.UploadHttpPort = upload_->port();
    HttpClient::Hooks hooks;
    // The hook returns a reference to the fixture's own endpoints, so a test can still change them
    // after SetUp, as the one without an upload server does.
    hooks.endpoints = [this]() -> ServerEndpoints& { return endpoints_; };
    hooks.signSalt = [] { return std::string("00112233445566778899aabbccddeeff"); };
    hooks.rememberLoginHost = [](const std::string&) {};
    http_ = HttpClient::create(schemas_, service_, hooks, HttpClient::Options{});
    // Starts from the links already in place and replaces only two of them, so the others stay as
    // the base fixture left them.
    AccountLinks links = accountLinks();
    links.http = [this]() -> HttpClient& { return *http_; };
    links.endpoints = [this]() -> ServerEndpoints& { return endpoints_; };
    setAccountLinks(std::move(links));
    picked_ = writeQuarters(tempDir_, 600, 800);
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // picture being there.
    ASSERT_FALSE(picked_.empty());
  }
  void TearDown() override {
    // The links go first because they capture this fixture and dereference http_. The client goes
    // before the server it talks to, and the base fixture comes last.
    resetAccountLinks();
    http_.reset();
    upload_.reset();
    DialogsTest::TearDown();
  }

  // Runs a quarter of a second after showing the layer, by which time the scene has finished
  // sliding away. The result is null if no UploadHeadLayer was shown.
  std::shared_ptr<UploadHeadLayer> open(ControllerBase& c, const std::string& path) {
    auto layer = std::dynamic_pointer_cast<UploadHeadLayer>(c.getAlertRootLayer()->showUploadHead(path, Value()));
    frames(15);
    return layer;
  }
  void answerUploads(int code) {
    upload_->respond("resource_upload_review_image", [code](const Value&) { return Value::map({{"code", code}}); });
  }
  static std::string writable(const std::string& name) { return eng::FileUtils::instance().getWritablePath() + name; }

  // The square's corners in the picture's own space.
  static std::vector<eng::Vec2> squareCornersOnPicture(const UploadHeadLayer& layer) {
    std::vector<eng::Vec2> out;
    // The screen is 1138 x 640, so the square is centred on 569, 320 with a half side of 242. The
    // results are in the picture's unscaled, unturned units, which is why the limits 0 to 600 and
    // 0 to 800 hold at any zoom and turn.
    for (eng::Vec2 corner : {eng::Vec2{569 - 242, 320 - 242}, eng::Vec2{569 + 242, 320 - 242},
                             eng::Vec2{569 - 242, 320 + 242}, eng::Vec2{569 + 242, 320 + 242}}) {
      out.push_back(layer.getPicture()->convertToNodeSpace(corner));
    }
    return out;
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> upload_;
  HttpService service_;
  ServerEndpoints endpoints_;
  std::shared_ptr<HttpClient> http_;
  std::string picked_;
};

TEST_F(UploadHeadTest, ThePickedPictureCoversTheSquareUnderAVeilAndTheSceneSlidesAway) {
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getFilePath(), picked_);
  ASSERT_NE(layer->getPicture(), nullptr);
  // Larger than the square: scale 1 at first.
  EXPECT_FLOAT_EQ(layer->getPicture()->getScale(), 1.0f);
  // The scene moves one screen width to the left and the layer stands one width to the right
  // inside it. The two cancel out, so the layer fills the screen.
  EXPECT_FLOAT_EQ(c->getPositionX(), -1138.0f);
  EXPECT_FLOAT_EQ(layer->getPositionX(), 1138.0f);
  const eng::Vec2 middle = layer->getPicture()->convertToWorldSpace({300, 400});
  EXPECT_NEAR(middle.x, 569.0f, 0.01f);
  EXPECT_NEAR(middle.y, 320.0f, 0.01f);
  // Four strips of veil leave exactly the 484 square open.
  ASSERT_EQ(layer->getVeil().size(), 4u);
  float veiled = 0.0f;
  for (const auto& strip : layer->getVeil()) {
    EXPECT_EQ(strip->getOpacity(), UploadHeadLayer::kVeilAlpha);
    const eng::Rect box = worldBox(*strip);
    // The test square is one point smaller on each side, so a strip that only touches the opening
    // does not count as covering it.
    EXPECT_FALSE(box.intersectsRect({569 - 241, 320 - 241, 482, 482}));
    veiled += box.size.width * box.size.height;
  }
  // 728320 - 234256 = 494064. The area alone would not show where the strips lie; together with
  // the check above it shows that they stay out of the opening.
  EXPECT_FLOAT_EQ(veiled, 1138.0f * 640.0f - 484.0f * 484.0f);
  ASSERT_NE(layer->getUploadButton(), nullptr);
  EXPECT_EQ(layer->getUploadButton()->getTitleForState(kNormalButtonState), "上    传");
  EXPECT_EQ(layer->getUploadButton()->getTitleForState(kDisabledButtonState), "正在上传");
  EXPECT_TRUE(layer->getUploadButton()->getEnabled());
  ASSERT_NE(layer->getZoomInButton(), nullptr);
  EXPECT_TRUE(hasText(layer, "放大10%"));
  EXPECT_TRUE(hasText(layer, "缩小10%"));
  auto* left = dynamic_cast<eng::Sprite*>(layer->getLeftRotateButton()->getNormalBackground().get());
  auto* right = dynamic_cast<eng::Sprite*>(layer->getRightRotateButton()->getNormalBackground().get());
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(left->isFlippedX());
  EXPECT_FALSE(right->isFlippedX());

  auto shot = screenshot("upload_head");
  ASSERT_TRUE(shot->ok());
  // Inside the square the quarters at full strength, the picture's top left up and left.
  EXPECT_TRUE(near(shot->at(450, 450), kBlue, 20));
  EXPECT_TRUE(near(shot->at(690, 450), kYellow, 20));
  EXPECT_TRUE(near(shot->at(450, 190), kRed, 20));
  EXPECT_TRUE(near(shot->at(690, 190), kGreen, 20));
  // The picture goes on around the square (600 x 800), dimmed by the veil.
  const eng::Color4B above = shot->at(450, 600);
  // The square ends at y 320 + 242 = 562 and at x 569 - 242 = 327, while the picture runs on to x
  // 269 and past the top of the screen. Both 450, 600 and 300, 190 are therefore on the picture
  // but under the veil.
  EXPECT_FALSE(near(above, kBlue, 40));
  EXPECT_GT(above.b, above.r + 40);
  EXPECT_FALSE(near(shot->at(300, 190), kRed, 40));
  EXPECT_GT(shot->at(300, 190).r, shot->at(300, 190).g + 40);
  // Beyond the picture only the backdrop under the veil; the buttons drawn there.
  EXPECT_LT(shot->at(230, 500).r, 100);
  EXPECT_LT(shot->at(230, 500).b, 100);
  EXPECT_GT(shot->count(worldBox(*layer->getUploadButton()), [](eng::Color4B p) { return p.r > 200 && p.b < 120; }),
            300);
  EXPECT_GT(shot->colours(worldBox(*layer->getRightRotateButton())), 2);
}

TEST_F(UploadHeadTest, ThePictureFollowsTheFingerAtEveryQuarterTurn) {
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  RZButton& zoom = *layer->getZoomInButton();
  // Five steps of 0.1 give scale 1.5 and a picture of 900 x 1200. That leaves (900 - 484) / 2 =
  // 208 points of play along its width and 358 along its height, so none of the small drags is cut
  // short.
  for (int i = 0; i < 5; ++i) layer->fangdaOnClicked(zoom);  // room to move every way
  EXPECT_NEAR(layer->getPicture()->getScale(), 1.5f, 1e-5f);
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(::testing::Message() << "rotation " << layer->getPicture()->getRotation());
    // The picture's centre is followed in screen coordinates, so a drag applied along the
    // picture's own turned axes would fail in the rounds after the first.
    const eng::Vec2 before = layer->getPicture()->convertToWorldSpace({300, 400});
    layer->touchesBegan({{500, 300}});
    layer->touchesMoved({{530, 280}});
    const eng::Vec2 after = layer->getPicture()->convertToWorldSpace({300, 400});
    EXPECT_NEAR(after.x - before.x, 30.0f, 0.05f);
    EXPECT_NEAR(after.y - before.y, -20.0f, 0.05f);
    layer->rightRotateOnClicked(*layer->getRightRotateButton());
  }
  // The angle stays from 0 up to but not including 360: four right turns come back to 0, and a
  // left turn from 0 gives 270, not -90.
  EXPECT_EQ(layer->getPicture()->getRotation(), 0.0f);
  layer->leftRotateOnClicked(*layer->getLeftRotateButton());
  EXPECT_EQ(layer->getPicture()->getRotation(), 270.0f);
}

TEST_F(UploadHeadTest, AfterAQuarterTurnTheSquareNeverShowsAnythingBesideThePicture) {
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  for (int turn = 0; turn < 4; ++turn) {
    // At scale 1 the picture has 58 points of play along its width and 158 along its height. Each
    // quarter turn swaps these limits between the screen's axes, and the drags of 2000 and 1500
    // run far past both.
    layer->rightRotateOnClicked(*layer->getRightRotateButton());
    for (eng::Vec2 drag :
         {eng::Vec2{2000, 0}, eng::Vec2{-2000, 0}, eng::Vec2{0, 2000}, eng::Vec2{0, -2000}, eng::Vec2{1500, -1500}}) {
      layer->touchesBegan({{569, 320}});
      layer->touchesMoved({{569 + drag.x, 320 + drag.y}});
      for (eng::Vec2 p : squareCornersOnPicture(*layer)) {
        SCOPED_TRACE(::testing::Message()
                     << "rotation " << layer->getPicture()->getRotation() << " drag " << drag.x << "," << drag.y);
        EXPECT_GE(p.x, -0.01f);
        EXPECT_LE(p.x, 600.01f);
        EXPECT_GE(p.y, -0.01f);
        EXPECT_LE(p.y, 800.01f);
      }
    }
  }
  // The debug zoom steps by 0.1 and never below the covering scale 484 / 600.
  layer->fangdaOnClicked(*layer->getZoomInButton());
  EXPECT_NEAR(layer->getPicture()->getScale(), 1.1f, 1e-5f);
  // Three steps down from 1.1 would reach 0.8, which is below 484 / 600 = 0.8067, so the last one
  // stops at the covering scale.
  for (int i = 0; i < 3; ++i) layer->suoxiaoOnClicked(*layer->getZoomOutButton());
  EXPECT_FLOAT_EQ(layer->getPicture()->getScale(), 484.0f / 600.0f);
  // Where the square is tightest it still stays on the picture.
  layer->touchesBegan({{569, 320}});
  // At this scale the picture is exactly 600 * 484 / 600 = 484 points wide, so there is no play
  // sideways and the drag must not move it at all in that direction.
  layer->touchesMoved({{2569, 320}});
  for (eng::Vec2 p : squareCornersOnPicture(*layer)) {
    EXPECT_GE(p.x, -0.01f);
    EXPECT_LE(p.x, 600.01f);
  }
}

TEST_F(UploadHeadTest, BothFilesHoldWhatTheSquareShowsTurnedAndResampled) {
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  // Two steps give scale 1.2 and (720 - 484) / 2 = 118 points of play. At scale 1 there would be
  // only 58, and the drag of 60 below would be cut short.
  layer->fangdaOnClicked(*layer->getZoomInButton());
  layer->fangdaOnClicked(*layer->getZoomInButton());
  // The picture 60 points to the right: the quarter line 60 right of the square's middle.
  layer->touchesBegan({{569, 320}});
  layer->touchesMoved({{629, 320}});
  const auto big = layer->saveImage(UploadHeadLayer::kBigFile, UploadHeadLayer::kBigSide);
  const auto small = layer->saveImage(UploadHeadLayer::kSmallFile, UploadHeadLayer::kSmallSide);
  ASSERT_TRUE(big && small);
  EXPECT_EQ(*big, writable("head_big.jpg"));
  EXPECT_EQ(*small, writable("head_small.jpg"));
  Picture b(*big);
  Picture s(*small);
  ASSERT_TRUE(b.ok() && s.ok());
  EXPECT_EQ(b.width(), 334);
  EXPECT_EQ(b.height(), 334);
  EXPECT_EQ(s.width(), 170);
  EXPECT_EQ(s.height(), 170);
  EXPECT_TRUE(near(b.at(40, 40), kBlue, 30));
  EXPECT_TRUE(near(b.at(300, 40), kYellow, 30));
  EXPECT_TRUE(near(b.at(40, 300), kRed, 30));
  EXPECT_TRUE(near(b.at(300, 300), kGreen, 30));
  // 60 of 484 points right of the middle, in both sizes.
  EXPECT_NEAR(b.edgeInRow(80), 167 + 60 * 334 / 484, 2);
  // 60 * 170 / 484 is 21, so the edge is expected at column 106; in the big file it is 167 + 41 =
  // 208. Both rows lie in the upper half, where blue meets yellow.
  EXPECT_NEAR(s.edgeInRow(40), 85 + 60 * 170 / 484, 2);
  auto shot = screenshot("upload_head_moved");
  ASSERT_TRUE(shot->ok());
  // The quarter line is now at x 569 + 60 = 629, and the two samples lie five points to either
  // side of it.
  EXPECT_TRUE(near(shot->at(569 + 55, 450), kBlue, 20));
  EXPECT_TRUE(near(shot->at(569 + 65, 450), kYellow, 20));

  // A quarter turn clockwise: the top-left quarter goes to the top right.
  layer->rightRotateOnClicked(*layer->getRightRotateButton());
  // This overwrites the small file under the same name, so the path kept in `small` now leads to
  // the turned picture.
  ASSERT_TRUE(layer->saveImage(UploadHeadLayer::kSmallFile, UploadHeadLayer::kSmallSide));
  Picture turned(*small);
  ASSERT_TRUE(turned.ok());
  EXPECT_TRUE(near(turned.at(150, 20), kBlue, 30));
  EXPECT_TRUE(near(turned.at(20, 20), kRed, 30));
  EXPECT_TRUE(near(turned.at(150, 150), kYellow, 30));
  EXPECT_TRUE(near(turned.at(20, 150), kGreen, 30));
}

TEST_F(UploadHeadTest, AnAcceptedUploadSendsBothFilesAndClosesTheLayerAndTheSourceDialog) {
  auto c = enter("HomeScene");
  // Stands in for the dialog from which the picture was chosen. It has to be open before the
  // upload for its closing to be seen.
  auto source = probe(*c, AlertId::kCameraChoiceAlertLayer);
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  answerUploads(200);
  tapNode(*layer->getUploadButton());
  RZButton& button = *layer->getUploadButton();
  EXPECT_FALSE(button.getEnabled());
  // The normal title changes as soon as the upload starts, but the disabled button shows its own
  // title. The new one is seen only if a failure enables the button again.
  EXPECT_EQ(button.getTitleForState(kNormalButtonState), "重新上传");
  EXPECT_TRUE(hasText(layer, "正在上传"));
  EXPECT_TRUE(std::filesystem::exists(writable("head_small.jpg")));
  EXPECT_TRUE(std::filesystem::exists(writable("head_big.jpg")));
  // Sent half a second later.
  frames(24);
  // 24 frames are 0.4 s, still inside the delay. Polling gives a request made too early the chance
  // to go out, so that zero hits mean something; the 8 frames below pass the half second.
  service_.poll();
  EXPECT_EQ(upload_->hits(), 0u);
  frames(8);
  ASSERT_TRUE(untilAnswered(service_, [&] { return !toastTexts(*c).empty(); }));
  const auto posts = upload_->seen();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "resource_upload_review_image");
  EXPECT_EQ(posts[0].fields["uid"].asInt(), kUidValue);
  EXPECT_EQ(posts[0].fields["big"].str(), fileBytes(writable("head_big.jpg")));
  EXPECT_EQ(posts[0].fields["small"].str(), fileBytes(writable("head_small.jpg")));
  // Two missing files would also compare as equal, both being empty, so the content is checked on
  // its own.
  EXPECT_FALSE(posts[0].fields["small"].str().empty());
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"更改成功"});
  EXPECT_TRUE(layer->getHiding());
  EXPECT_TRUE(source->getHiding());
  EXPECT_FLOAT_EQ(c->getPositionX(), 0.0f);
  frames(3);
  EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(UploadHeadTest, ARefusedUploadEnablesTheButtonAndTheNextTapSendsTheCurrentFraming) {
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  // An answer nobody here asked for changes nothing.
  sendMsg("responseUploadImage", Value::map({{"code", 200}}));
  // The layer reacts only to the answer of an upload it started itself; otherwise this code 200
  // would have closed it.
  EXPECT_FALSE(layer->getHiding());
  EXPECT_TRUE(toastTexts(*c).empty());

  answerUploads(500);
  tapNode(*layer->getUploadButton());
  frames(32);
  ASSERT_TRUE(untilAnswered(service_, [&] { return !toastTexts(*c).empty(); }));
  EXPECT_EQ(toastTexts(*c).back(), "更改失败");
  RZButton& button = *layer->getUploadButton();
  EXPECT_TRUE(button.getEnabled());
  EXPECT_TRUE(hasText(layer, "重新上传"));
  EXPECT_FALSE(layer->getHiding());
  const std::string first = upload_->seen().at(0).fields["big"].str();

  layer->rightRotateOnClicked(*layer->getRightRotateButton());
  answerUploads(200);
  tapNode(button);
  frames(32);
  // A hit is counted when the request arrives, before its answer is handled, so the wait also asks
  // for the closing. A toast would not do as a signal, since the first attempt already left one.
  ASSERT_TRUE(untilAnswered(service_, [&] { return upload_->hits() == 2 && layer->getHiding(); }));
  const std::string second = upload_->seen().at(1).fields["big"].str();
  // The second tap writes the files again, so the bytes on disk match the second request and no
  // longer the first.
  EXPECT_EQ(second, fileBytes(writable("head_big.jpg")));
  EXPECT_NE(second, first);  // the turned framing went out
}

TEST_F(UploadHeadTest, WithoutAnUploadServerTheFailureShowsAndTheButtonComesBack) {
  endpoints_.UploadHttpIp.clear();
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  tapNode(*layer->getUploadButton());
  EXPECT_FALSE(layer->getUploadButton()->getEnabled());
  frames(32);
  // No polling is needed here: the failure is reported once the half second is over, without a
  // request reaching the server.
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"更改失败"});
  EXPECT_TRUE(layer->getUploadButton()->getEnabled());
  EXPECT_EQ(upload_->hits(), 0u);
}

TEST_F(UploadHeadTest, TheBackButtonAndTheBackKeyCloseAtOnceAndBringTheSceneBack) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "back button");
    auto c = enter("HomeScene");
    auto layer = open(*c, picked_);
    ASSERT_NE(layer, nullptr);
    if (byKey) {
      pressBack();
      frames(1);
    } else {
      tapNode(*layer->getBackButton());
    }
    EXPECT_TRUE(layer->getHiding());
    EXPECT_FLOAT_EQ(c->getPositionX(), 0.0f);
    // Two frames are about 0.033 s, enough for the delayed removal, whereas the scene is already
    // back at 0 before them.
    frames(2);  // removed 0.01 s later
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(upload_->hits(), 0u);
  }
}

TEST_F(UploadHeadTest, OnlyTheLayerTakesTouchesWhileItIsOnTheScreen) {
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  // The scene and the toast layer are both shut off while the layer and its button stay open to
  // touches. Closing has to undo both, or the scene would stay dead to touches.
  EXPECT_TRUE(c->isTouchDisabled());
  EXPECT_TRUE(c->getToastRootLayer()->isTouchDisabled());
  EXPECT_FALSE(layer->isTouchDisabled());
  EXPECT_FALSE(layer->getUploadButton()->isTouchDisabled());
  // A drag anywhere on the screen moves the picture.
  const eng::Vec2 before = layer->getPicture()->convertToWorldSpace({300, 400});
  // The finger goes from y 300 to 340, so the picture must move by 40. At scale 1 it has 158
  // points of play in that direction, so the limit does not interfere.
  press({569, 300});
  drag({569, 320});
  drag({569, 340});
  release({569, 340});
  frames(1);
  const eng::Vec2 after = layer->getPicture()->convertToWorldSpace({300, 400});
  EXPECT_NEAR(after.y - before.y, 40.0f, 0.5f);
  layer->close();
  frames(2);
  EXPECT_FALSE(c->isTouchDisabled());
  EXPECT_FALSE(c->getToastRootLayer()->isTouchDisabled());
}

TEST_F(UploadHeadTest, APictureThatCannotBeLoadedLeavesOnlyTheWayBack) {
  auto c = enter("HomeScene");
  auto layer = open(*c, (tempDir_ / "gone.jpg").string());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getPicture(), nullptr);
  EXPECT_FALSE(layer->getFraming());
  EXPECT_TRUE(hasText(layer, "图片无法打开"));
  EXPECT_FALSE(layer->getUploadButton()->getEnabled());
  // The handlers are called directly, past the disabled button, so each of them has to cope with a
  // missing picture by itself.
  layer->touchesBegan({{500, 300}});
  layer->touchesMoved({{600, 300}});
  layer->rightRotateOnClicked(*layer->getRightRotateButton());
  layer->fangdaOnClicked(*layer->getZoomInButton());
  EXPECT_FALSE(layer->upload());
  // Without a picture the result is empty and no file is written, so an upload could not pick up a
  // blank image.
  EXPECT_FALSE(layer->saveImage(UploadHeadLayer::kSmallFile, UploadHeadLayer::kSmallSide));
  EXPECT_FALSE(std::filesystem::exists(writable("head_small.jpg")));
  tapNode(*layer->getBackButton());
  EXPECT_TRUE(layer->getHiding());
  EXPECT_FLOAT_EQ(c->getPositionX(), 0.0f);
}

TEST_F(UploadHeadTest, ReleaseBuildsHaveNoZoomButtons) {
  // Has to be set before the layer is opened, because the zoom buttons are either built with it or
  // left out; they are not just hidden.
  release_ = true;
  auto c = enter("HomeScene");
  auto layer = open(*c, picked_);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getZoomInButton(), nullptr);
  EXPECT_EQ(layer->getZoomOutButton(), nullptr);
  EXPECT_FALSE(hasText(layer, "放大10%"));
}

}  // namespace
}  // namespace mj::dialogtest
