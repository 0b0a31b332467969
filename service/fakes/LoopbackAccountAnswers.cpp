// The loopback service's answers to what a player changes of his own account: the profile
// ("user_setting_info": nickname, sex, head and worn title are kept, and the changes count for
// the achievements), the password ("user_setting_password", which checks the old one and makes
// the account a full account) and the phone ("user_sms_verification_code",
// "user_sms_submit_verification_code" with the code kSmsCode: a bound phone makes a full
// account and names it at login) and the head picture ("resource_upload_review_image" on the
// upload server: the picture is the account's head at once, served under /kolt/res/).
#include "app/models/account/NicknameText.h"
#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

// Where the uploaded head pictures are served, below the head-picture server's resource folder.
constexpr std::string_view kUploadedHeadFolder = "upload_head/";
// The answer to an upload that carries no picture.
constexpr int kNotAPicture = 400;

// A JPEG file begins with its start-of-image marker.
bool isJpeg(const std::string& bytes) {
  return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

}  // namespace

void LoopbackGame::serveAccountAnswers() {
  respond("user_setting_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const Value& r = call.request;
    // What the client's form strips the service strips too: another client may not.
    const std::string nickname = cleanNickname(r["nickname"].asString());
    if (!nickname.empty() && nickname != a->nickname) {
      a->nickname = nickname;
      a->changedNickname = true;
    }
    if (r["sex"].isNumber()) a->sex = r["sex"].asInt();
    if (r["icon"].isString() && !r["icon"].str().empty() && r["icon"].str() != a->icon) {
      a->icon = r["icon"].str();
      a->changedHead = true;
    }
    if (r["newtitle"].isNumber()) a->newtitle = r["newtitle"].asInt();
    s.pushReached(*a);
    s.save();
    return Value::map({{"code", kOk}, {"user", s.userRecord(*a)}});
  });
  // The head picture upload reaches the upload server over HTTP. This service reviews nothing:
  // the big picture is the account's head at once (a changed head for the achievements), served
  // like the icon server's pictures, pushed as the head's change and named by every profile. An
  // upload without a picture changes nothing and is refused.
  http_.respond("resource_upload_review_image", [this](const Value& request) {
    Lock lock(mutex_);
    LoopbackAccount* a = find(intOf(request["uid"]));
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::string big = request["big"].asString();
    if (!isJpeg(big)) return Value::map({{"code", kNotAPicture}});
    const std::string name = std::to_string(a->uid) + "_" + std::to_string(++headUploads_) + ".jpg";
    uploadedHeads_[name] = big;
    a->icon = std::string(kUploadedHeadFolder) + name;
    a->changedHead = true;
    // The review is over at once: the head-change push tells the client its new head.
    pushTo(a->uid, "on_user_icon_change", Value::map({{"uid", a->uid}, {"icon", a->icon}}));
    pushReached(*a);
    save();
    return Value::map({{"code", kOk}, {"url", a->icon}});
  });
  // The old password is the one the account has. For a first password (the account still has
  // the one the service made) it is the credential the device keeps: that password from an
  // older client, or the token of its login. The account is a full account from then on.
  respond("user_setting_password", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a || intOf(call.request["uid"]) != call.uid) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::string old = call.request["oldPassword"].asString();
    if (!a->passwordIs(old) && (a->passwordChosen || !a->tokenIs(old))) {
      return Value::map({{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}});
    }
    const std::string password = call.request["newPassword"].asString();
    if (password.size() < 6) return Value::map({{"code", NetCode::USR::LOGIN_PASSWORD_ERROR}});
    a->setPassword(password);
    a->passwordChosen = true;
    a->guest = false;
    s.save();
    return Value::map({{"code", kOk}});
  });
  respond("user_sms_verification_code", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const std::string phone = call.request["phone"].asString();
    if (phone.size() != 11 || phone[0] != '1') return Value::map({{"code", NetCode::ALI_SMS::PHONE_MISTAKE}});
    for (const auto& [uid, a] : s.state_.accounts) {
      if (uid != call.uid && a.phone == phone && intOf(call.request["smsCode"]) == 1) {
        return Value::map({{"code", NetCode::ALI_SMS::PHONE_BINDING_ALREADY}});
      }
    }
    return Value::map({{"code", kOk}});
  });
  respond("user_sms_submit_verification_code", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    if (call.request["verifyCode"].asString() != kSmsCode) {
      return Value::map({{"code", NetCode::ALI_SMS::VERIFY_CODE_ERROR}});
    }
    if (intOf(call.request["smsCode"]) == 1) {
      a->phone = call.request["phone"].asString();
      a->guest = false;
      s.pushReached(*a);
      s.save();
    }
    return Value::map({{"code", kOk}});
  });
}

std::optional<FakeHttpServer::GetAnswer> LoopbackGame::uploadedHead(std::string_view path) const {
  if (path.rfind(kUploadedHeadFolder, 0) != 0) return std::nullopt;
  Lock lock(mutex_);
  auto it = uploadedHeads_.find(std::string(path.substr(kUploadedHeadFolder.size())));
  if (it == uploadedHeads_.end()) return FakeHttpServer::GetAnswer{404, ""};
  return FakeHttpServer::GetAnswer{200, it->second};
}

std::string LoopbackGame::iconOf(std::int64_t uid) const {
  Lock lock(mutex_);
  const LoopbackAccount* a = find(uid);
  return a ? a->icon : std::string();
}

std::string LoopbackGame::nicknameOf(std::int64_t uid) const {
  Lock lock(mutex_);
  const LoopbackAccount* a = find(uid);
  return a ? a->nickname : std::string();
}

}  // namespace mj::fakes
