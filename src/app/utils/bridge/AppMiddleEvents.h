#pragma once
// What the device bridge posts on the app's bus, and the numbers its events carry.
//
// The bridge answers some operations later, through the host's callbacks, as bus events; on
// the desktop, which has no host, it posts the answers itself where a caller waits for one.

#include <cstdint>
#include <string_view>

namespace mj {

// Advertising: the host's reports of one ad, and the desktop's stand-ins for the host's work.
inline constexpr std::string_view kMiddleAdLoaded = "e_middle_ad_loaded";
inline constexpr std::string_view kMiddleAdShowed = "e_middle_ad_showed";
inline constexpr std::string_view kMiddleAdClicked = "e_middle_ad_clicked";
inline constexpr std::string_view kMiddleAdClosed = "e_middle_ad_closed";
inline constexpr std::string_view kMiddleAdPlayEnd = "e_middle_ad_play_end";
inline constexpr std::string_view kMiddleAdClear = "e_middle_ad_clear";
inline constexpr std::string_view kMiddleAdVisible = "e_middle_ad_visible";

// The picture picker, speech recording and the social centre.
inline constexpr std::string_view kMiddleImagePickerResult = "e_middle_image_picker_result";
inline constexpr std::string_view kMiddleSpeechRecordStart = "e_middle_speech_record_start";
inline constexpr std::string_view kMiddleSpeechRecordFinish = "e_middle_speech_record_finish";
inline constexpr std::string_view kMiddleSpeechPlayRecordComplete = "e_middle_speech_play_record_complete";
inline constexpr std::string_view kMiddleGoToSocialCenter = "e_middle_go_to_social_center";

// Sharing: a WeChat moments post, a WeChat chat, QQ.
inline constexpr std::string_view kMiddlePyqShareResult = "e_middle_pyq_share_result";
inline constexpr std::string_view kMiddleWxShareResult = "e_middle_wx_share_result";
inline constexpr std::string_view kMiddleQqShareResult = "e_middle_qq_share_result";

// Push tags: the answers of the six tag operations.
inline constexpr std::string_view kMiddlePushGetTagsResult = "e_middle_push_get_tags_result";
inline constexpr std::string_view kMiddlePushAddTagsResult = "e_middle_push_add_tags_result";
inline constexpr std::string_view kMiddlePushDeleteTagsResult = "e_middle_push_delete_tags_result";
inline constexpr std::string_view kMiddlePushGetWeightedTagsResult = "e_middle_push_get_weighted_tags_result";
inline constexpr std::string_view kMiddlePushAddWeightedTagsResult = "e_middle_push_add_weighted_tags_result";
inline constexpr std::string_view kMiddlePushDeleteWeightedTagsResult = "e_middle_push_delete_weighted_tags_result";

// Ad kinds, as the host and the ad events number them.
namespace AdType {
inline constexpr int kNative = 1;
inline constexpr int kInterstitial = 2;
inline constexpr int kBanner = 3;
inline constexpr int kNativeExpress = 4;
inline constexpr int kVideo = 5;
// Only in "e_middle_ad_clear": every ad went.
inline constexpr int kAll = 99;
}  // namespace AdType

// Codes of the bridge's answers.
inline constexpr int kMiddleCodeSuccess = 200;
// The device (or a needed app on it) cannot do what was asked.
inline constexpr int kMiddleCodeUnsupported = 404;
inline constexpr std::string_view kMiddleUnsupportedText = "设备不支持";

// Seconds between a host callback and the bus event or payment result it becomes. The host
// calls back from inside its own work; the pause lets that work end before the app reacts.
inline constexpr double kHostEventDelay = 0.05;
inline constexpr double kHostPayDelay = 0.1;

}  // namespace mj
