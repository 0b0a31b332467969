#include "app/utils/GameState.h"

#include <vector>

#include "app/utils/Crypto.h"
#include "app/utils/Log.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreRoster.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Utils.h"

namespace mj {
namespace {

void reportError(std::string_view message) {
  printError(message);
  print_app(message);
}

}  // namespace

GameState::GameState(PassKey, EventListener listener, std::string dataFilename, std::optional<std::string> secretKey,
                     std::string encodeSign) {
  if (!listener) {
    reportError("GameState.ctor() - invalid eventListener");
    return;
  }
  if (dataFilename.empty()) {
    reportError("GameState.ctor() - invalid dataFilename");
    return;
  }
  eventListener__ = std::move(listener);
  dataFilename__ = std::move(dataFilename);
  secretKey__ = std::move(secretKey);
  encodeSign__ = std::move(encodeSign);
  kind_ = storeKindOf(dataFilename__);
  valid_ = true;
  notify(Event{.name = "new", .filename = dataFilename__, .encode = secretKey__.has_value()});
}

std::shared_ptr<GameState> GameState::make(EventListener listener, std::string dataFilename,
                                           std::optional<std::string> secretKey, std::string encodeSign) {
  return std::make_shared<GameState>(PassKey{}, std::move(listener), std::move(dataFilename), std::move(secretKey),
                                     std::move(encodeSign));
}

std::shared_ptr<GameState> GameState::create(std::string_view cipherKey, std::string path,
                                             std::optional<std::string> secret, std::string encodeSign) {
  auto listener = [key = std::string(cipherKey)](const Event& event) -> std::optional<std::string> {
    if (event.errorCode) {
      reportError("errorCode" + std::to_string(*event.errorCode));
      return std::nullopt;
    }
    if (event.name == "save" && event.values) return crypto::encryptXXTEA(*event.values, key);
    if (event.name == "load" && event.values) return crypto::decryptXXTEA(*event.values, key);
    return std::nullopt;
  };
  return make(std::move(listener), std::move(path), std::move(secret), std::move(encodeSign));
}

GameState::~GameState() {
  if (!pending_) return;
  // A save still pending when its store goes away does not happen.
  if (auto scheduler = delayScheduler_.lock()) scheduler->cancel(delayHandle_);
}

std::optional<std::string> GameState::notify(const Event& event) const {
  return eventListener__ ? eventListener__(event) : std::nullopt;
}

bool GameState::isEncodedContents__(std::string_view text) const { return text.starts_with(encodeSign__); }

std::optional<std::string> GameState::encode__(const Value& values) const {
  if (!utils::isJsonEncodable(values)) return std::nullopt;
  std::string s = values.toJson();
  if (!secretKey__) return s;
  std::string h = crypto::md5(s + *secretKey__);
  Value outer;
  outer.set("h", std::move(h));
  outer.set("s", std::move(s));
  return encodeSign__ + outer.toJson();
}

GameState::Decoded GameState::decode__(std::string_view text) const {
  if (!isEncodedContents__(text)) return {std::nullopt, ERROR_HASH_MISS_MATCH};
  auto outer = Value::parseJson(text.substr(encodeSign__.size()));
  const Value* h = outer ? &(*outer)["h"] : nullptr;
  const Value* s = outer ? &(*outer)["s"] : nullptr;
  if (!outer || !outer->isMap() || !h->isString() || !s->isString()) {
    reportError("GameState.decode__() - invalid contents");
    return {std::nullopt, ERROR_INVALID_FILE_CONTENTS};
  }
  // Compared as texts: a digest written in upper case does not match.
  if (crypto::md5(s->str() + *secretKey__) != h->str()) {
    reportError("GameState.decode__() - invalid hash miss match");
    return {std::nullopt, ERROR_HASH_MISS_MATCH};
  }
  auto values = Value::parseJson(s->str());
  if (!values || !values->isMap()) {
    reportError("GameState.decode__() - invalid data");
    return {std::nullopt, ERROR_INVALID_DATA};
  }
  return {std::move(values), 0};
}

GameState::Read GameState::readAndDecode(const std::string& path, bool reportMissing) {
  Read read;
  const auto fail = [&](int errorCode) {
    read.decoded = Decoded{std::nullopt, errorCode};
    if (errorCode != ERROR_STATE_FILE_NOT_FOUND || reportMissing) {
      notify(Event{.name = "load", .filename = path, .errorCode = errorCode});
    }
  };
  if (!io_->exists(path)) {
    fail(ERROR_STATE_FILE_NOT_FOUND);
    return read;
  }
  read.raw = io_->readAll(path);
  if (!read.raw || read.raw->empty()) {
    fail(ERROR_INVALID_FILE_CONTENTS);
    return read;
  }
  const auto text = notify(Event{.name = "load", .values = *read.raw, .encode = secretKey__.has_value()});
  if (!text) {
    fail(ERROR_INVALID_FILE_CONTENTS);
    return read;
  }
  if (secretKey__) {
    Decoded decoded = decode__(*text);
    // Signed correctly, but no table: reported by the decoder's own line, not to the listener.
    if (decoded.errorCode != 0 && decoded.errorCode != ERROR_INVALID_DATA) {
      fail(decoded.errorCode);
    } else {
      read.decoded = std::move(decoded);
    }
    return read;
  }
  auto values = Value::parseJson(*text);
  if (!values || !values->isMap()) {
    fail(ERROR_INVALID_FILE_CONTENTS);
  } else {
    read.decoded = Decoded{std::move(values), 0};
  }
  return read;
}

std::string GameState::backupPath() const { return dataFilename__ + std::string(store::kBackupSuffix); }

std::optional<Value> GameState::load() {
  if (!valid_) return std::nullopt;
  restoredFromBackup_ = false;
  Read file = readAndDecode(dataFilename__, true);
  if (file.decoded.errorCode == 0 && file.decoded.values) {
    lastLoadError_ = 0;
    return std::move(file.decoded.values);
  }
  return restoreFromBackup(file.decoded.errorCode);
}

std::optional<Value> GameState::restoreFromBackup(int fileError) {
  lastLoadError_ = fileError;
  const std::string backup = backupPath();
  const bool fileThere = fileError != ERROR_STATE_FILE_NOT_FOUND;
  const bool backupThere = io_->exists(backup);
  if (backupThere) {
    Read copy = readAndDecode(backup, false);
    if (copy.decoded.errorCode == 0 && copy.decoded.values && copy.raw) {
      // The damaged file stays for a person to look at; the good copy takes its place, so the
      // next run reads the file again even before anything is saved.
      if (fileThere) keepDamagedFileAside();
      if (!writeFile(dataFilename__, *copy.raw)) {
        reportError("GameState - the last good copy could not be put back: \"" + dataFilename__ + "\"");
      }
      print_app("GameState - \"%s\" restored from its last good copy", dataFilename__);
      lastLoadError_ = 0;
      restoredFromBackup_ = true;
      return std::move(copy.decoded.values);
    }
  }
  // Neither file there is a first run (or, for lasting data, a loss the store roster tells);
  // anything else had data that is now gone.
  if ((fileThere || backupThere) && kind_ != StoreKind::kCache) {
    StoreLossNotice::instance().noteLoss(dataFilename__);
  }
  return std::nullopt;
}

bool GameState::writeFile(const std::string& path, std::string_view bytes) {
  if (io_->replaceAtomically(path, bytes)) return true;
  if (!io_->isDirectory(path)) return false;
  // A file cannot replace a directory: the directory goes aside, under a name not yet taken, and
  // keeps whatever it holds for a person to look at.
  for (int n = 1; n <= 9; ++n) {
    const std::string aside = path + std::string(store::kMovedAsideSuffix) + (n == 1 ? "" : std::to_string(n));
    if (io_->exists(aside) || io_->isDirectory(aside)) continue;
    if (!io_->moveAside(path, aside)) break;
    reportError("GameState - a directory stood in the place of \"" + path + "\": moved to \"" + aside + "\"");
    return io_->replaceAtomically(path, bytes);
  }
  return false;
}

bool GameState::save(const Value& values) {
  if (!valid_) return false;
  if (!values.isMap()) {
    dump_app(values, "values");
    reportError("GameState.save() - listener return invalid data");
    return false;
  }
  const auto text = encode__(values);
  if (!text) {
    // Writing what cannot be read back faithfully would replace a good file with a worse one.
    reportError("GameState.save() - values cannot be stored faithfully, file kept: \"" + dataFilename__ + "\"");
    return false;
  }
  const auto bytes = notify(Event{.name = "save", .values = *text, .encode = secretKey__.has_value()});
  if (!bytes) return false;
  if (!writeFile(dataFilename__, *bytes)) {
    reportError("GameState.save() - write failed, file kept: \"" + dataFilename__ + "\"");
    if (kind_ != StoreKind::kCache) StoreLossNotice::instance().noteUnsaved(dataFilename__);
    return false;
  }
  // After the file, never before: the copy is never newer than the file it stands in for.
  if (!writeFile(backupPath(), *bytes)) {
    reportError("GameState.save() - the last good copy could not be written: \"" + dataFilename__ + "\"");
  }
  print_app("GameState.save() - update file \"%s\"", dataFilename__);
  if (kind_ == StoreKind::kLastingPlayerData) StoreRoster::instance().noteWritten(dataFilename__);
  return true;
}

namespace {

// The states with a delayed save pending, for saveAllPending (frame thread only).
std::vector<std::weak_ptr<GameState>>& statesWithPendingSave() {
  static std::vector<std::weak_ptr<GameState>> states;
  return states;
}

}  // namespace

void GameState::delaySave(std::shared_ptr<const Value> values, double delay) {
  print_app("GameState.delaySave");
  if (!valid_ || pending_) return;
  auto scheduler = delayScheduler();
  if (!scheduler) {
    // Before start-up bound a scheduler there is no later: write now rather than lose the change.
    if (values) save(*values);
    return;
  }
  // Entries of states whose save has since been written (or that are gone) leave the list, so it
  // holds each waiting state once however long the run.
  std::erase_if(statesWithPendingSave(), [](const std::weak_ptr<GameState>& s) {
    auto state = s.lock();
    return !state || !state->pending_;
  });
  pending_ = true;
  pendingValues_ = std::move(values);
  std::weak_ptr<GameState> weakSelf = weak_from_this();
  const auto id = scheduler->scheduleOnce(delay, [weakSelf] {
    auto self = weakSelf.lock();
    if (!self || !self->pending_) return;
    self->pending_ = false;
    self->delayHandle_ = DelayScheduler::kNoTask;
    const auto values = std::move(self->pendingValues_);
    if (values) self->save(*values);
  });
  // A scheduler may run a task of no delay at once; then nothing is pending any more.
  if (pending_) {
    delayHandle_ = id;
    delayScheduler_ = scheduler;
    statesWithPendingSave().push_back(weakSelf);
  }
}

bool GameState::savePendingNow() {
  if (!pending_) return false;
  if (auto scheduler = delayScheduler_.lock()) scheduler->cancel(delayHandle_);
  pending_ = false;
  delayHandle_ = DelayScheduler::kNoTask;
  const auto values = std::move(pendingValues_);
  return values && save(*values);
}

void GameState::saveAllPending() {
  auto states = std::move(statesWithPendingSave());
  statesWithPendingSave().clear();
  for (const auto& weak : states) {
    if (auto state = weak.lock()) state->savePendingNow();
  }
}

bool GameState::keepDamagedFileAside() {
  if (!valid_) return false;
  if (lastLoadError_ != ERROR_INVALID_FILE_CONTENTS && lastLoadError_ != ERROR_HASH_MISS_MATCH &&
      lastLoadError_ != ERROR_INVALID_DATA) {
    return false;
  }
  if (!io_->exists(dataFilename__)) return false;
  const std::string aside = dataFilename__ + std::string(store::kDamagedSuffix);
  if (!io_->moveAside(dataFilename__, aside)) {
    reportError("GameState - could not keep the damaged file aside: \"" + dataFilename__ + "\"");
    return false;
  }
  print_app("GameState - damaged file kept as \"%s\"", aside);
  return true;
}

}  // namespace mj
