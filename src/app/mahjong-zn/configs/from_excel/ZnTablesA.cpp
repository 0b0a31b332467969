// The engine's own tables of the A set (the B and older sets reuse them, see ZnConfig.cpp).
// Generated once from the designers' figures; edit the rows here, one row per line.
#include "app/mahjong-zn/configs/from_excel/ZnEmbeddedTables.h"

namespace mj::zn::tables {

// wf_zn_config
const std::string_view kWfZnConfig = R"json({
  "1": {"k": 1, "deal": 1, "point": 1},
  "2": {"k": 1, "deal": 2, "point": 2},
  "3": {"k": 1, "deal": 3, "point": 3},
  "4": {"k": 1, "deal": 3, "point": 3},
  "5": {"k": 1, "deal": 5, "point": 5},
  "6": {"k": 1, "deal": 3, "point": 3}
})json";

// zn_params_config
const std::string_view kZnParamsConfig = R"json({
  "1": {"id": 1, "name": "K值", "key": "k", "keyType": "终生数据", "valueType": "number", "default": 0, "min": -11, "max": 11},
  "2": {"id": 2, "name": "赢K步长", "key": "kW", "keyType": "终生数据", "valueType": "number", "default": 0.5, "min": 0, "max": 5},
  "3": {"id": 3, "name": "输K步长", "key": "kL", "keyType": "终生数据", "valueType": "number", "default": -0.5, "min": -5, "max": 0},
  "4": {"id": 4, "name": "金币比例上限", "key": "maxB", "keyType": "终生数据", "valueType": "number", "default": 1, "min": 0, "max": 5},
  "5": {"id": 5, "name": "开局金币", "key": "oldGold", "keyType": "终生数据", "valueType": "number", "min": 1000, "max": 100000000},
  "6": {"id": 6, "name": "单局K变化", "key": "deltaK", "keyType": "终生数据", "valueType": "number", "min": -2, "max": 2},
  "7": {"id": 7, "name": "发牌倍率q", "key": "q", "keyType": "终生数据", "valueType": "number", "default": 100, "min": 0, "max": 1000},
  "8": {"id": 8, "name": "发牌倍率qk", "key": "qk", "keyType": "终生数据", "valueType": "number", "default": 1, "min": 0, "max": 10},
  "9": {"id": 9, "name": "每日局数上限", "key": "nmax", "keyType": "终生数据", "valueType": "number", "default": 30, "min": 0, "max": 10000},
  "10": {"id": 10, "name": "注册时间", "key": "registerTime", "keyType": "终生数据", "valueType": "date"},
  "11": {"id": 11, "name": "上次登录时间", "key": "lastLoginTime", "keyType": "终生数据", "valueType": "date", "default": 0},
  "12": {"id": 12, "name": "上次启动时间", "key": "lastLaunchTime", "keyType": "终生数据", "valueType": "date", "default": 0},
  "13": {"id": 13, "name": "活跃天数", "key": "activeDay", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "14": {"id": 14, "name": "活跃日充值列表", "key": "activeDayList", "keyType": "终生数据", "valueType": "table"},
  "15": {"id": 15, "name": "首充时间", "key": "firstChargeTime", "keyType": "终生数据", "valueType": "date", "default": 0},
  "16": {"id": 16, "name": "上次充值时间", "key": "lastChargeTime", "keyType": "终生数据", "valueType": "date", "default": 0},
  "17": {"id": 17, "name": "上次充值金额", "key": "lastChargeRmb", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "18": {"id": 18, "name": "充值次数", "key": "chargeTimes", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "19": {"id": 19, "name": "充值总额", "key": "chargeRmb", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "20": {"id": 20, "name": "充值后局数", "key": "afterPayGameCount", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "21": {"id": 21, "name": "上次结算时间", "key": "lastSettleTime", "keyType": "终生数据", "valueType": "date", "default": 0},
  "22": {"id": 22, "name": "连胜次数", "key": "winTimes", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "23": {"id": 23, "name": "连败次数", "key": "loseTimes", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "24": {"id": 24, "name": "总局数", "key": "gameCount", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "25": {"id": 25, "name": "上局底注", "key": "lastBase", "keyType": "终生数据", "valueType": "number", "default": 0},
  "26": {"id": 26, "name": "上局大厅", "key": "lastHallId", "keyType": "终生数据", "valueType": "number", "default": 0},
  "27": {"id": 27, "name": "上局房间", "key": "lastRoomId", "keyType": "终生数据", "valueType": "number", "default": 0},
  "28": {"id": 28, "name": "上局玩法", "key": "lastWfId", "keyType": "终生数据", "valueType": "number", "default": 0},
  "29": {"id": 29, "name": "是否升过场", "key": "isDidUpRoom", "keyType": "终生数据", "valueType": "bool", "default": false},
  "30": {"id": 30, "name": "升场后局数", "key": "afterUpRoomGameCount", "keyType": "终生数据", "valueType": "number", "default": 0, "min": 0},
  "31": {"id": 31, "name": "机器人必认输", "key": "isRobotMustGiveup", "keyType": "终生数据", "valueType": "bool", "default": false},
  "32": {"id": 32, "name": "机器人发牌权重", "key": "robotDealIdWeight", "keyType": "终生数据", "valueType": "table"},
  "33": {"id": 33, "name": "用户发牌权重", "key": "userDealIdWeight", "keyType": "终生数据", "valueType": "table"},
  "34": {"id": 34, "name": "机器人发牌张数", "key": "robotDealCount", "keyType": "终生数据", "valueType": "number", "min": 0, "max": 14},
  "35": {"id": 35, "name": "用户发牌张数", "key": "userDealCount", "keyType": "终生数据", "valueType": "number", "min": 0, "max": 14},
  "36": {"id": 36, "name": "机器人预留胡牌范围", "key": "robotDealWinCountRange", "keyType": "终生数据", "valueType": "table"},
  "37": {"id": 37, "name": "机器人听前好牌概率", "key": "robotDrawPro", "keyType": "终生数据", "valueType": "number", "min": 0, "max": 100},
  "38": {"id": 38, "name": "机器人听后胡牌概率", "key": "robotDrawWinPro", "keyType": "终生数据", "valueType": "number", "min": 0, "max": 100},
  "39": {"id": 39, "name": "机器人捉鸡概率", "key": "robotZhuojiPro", "keyType": "终生数据", "valueType": "number", "min": 0, "max": 100},
  "40": {"id": 40, "name": "用户捉鸡概率", "key": "userZhuojiPro", "keyType": "终生数据", "valueType": "number", "min": 0, "max": 100},
  "101": {"id": 101, "name": "今日已初始化节奏", "key": "isDidInitCadence", "keyType": "当天数据", "valueType": "bool", "default": false},
  "102": {"id": 102, "name": "回流用户", "key": "isBackUser", "keyType": "当天数据", "valueType": "bool", "default": false},
  "103": {"id": 103, "name": "今日充值次数", "key": "chargeTimes", "keyType": "当天数据", "valueType": "number", "default": 0, "min": 0},
  "104": {"id": 104, "name": "今日充值金额", "key": "chargeRmb", "keyType": "当天数据", "valueType": "number", "default": 0, "min": 0},
  "105": {"id": 105, "name": "今日真实局数", "key": "realGameCount", "keyType": "当天数据", "valueType": "number", "default": 0, "min": 0},
  "106": {"id": 106, "name": "今日局数", "key": "gameCount", "keyType": "当天数据", "valueType": "number", "default": 0, "min": 0},
  "107": {"id": 107, "name": "今日真实输赢金币", "key": "realWinGold", "keyType": "当天数据", "valueType": "number", "default": 0},
  "108": {"id": 108, "name": "今日输赢金币", "key": "winGold", "keyType": "当天数据", "valueType": "number", "default": 0},
  "109": {"id": 109, "name": "今日真实输赢倍数", "key": "realWinPoint", "keyType": "当天数据", "valueType": "number", "default": 0},
  "110": {"id": 110, "name": "今日输赢倍数", "key": "winPoint", "keyType": "当天数据", "valueType": "number", "default": 0},
  "111": {"id": 111, "name": "今日已领救济", "key": "isDidRelief", "keyType": "当天数据", "valueType": "bool", "default": false},
  "112": {"id": 112, "name": "救济后局数", "key": "afterReliefGameCount", "keyType": "当天数据", "valueType": "number", "default": 0, "min": 0},
  "201": {"id": 201, "name": "玩法系数A", "key": "kA", "keyType": "玩法数据", "valueType": "number", "default": 1, "min": 0, "max": 5},
  "202": {"id": 202, "name": "玩法系数B", "key": "kB", "keyType": "玩法数据", "valueType": "number", "default": 1, "min": 0, "max": 5},
  "203": {"id": 203, "name": "玩法系数C", "key": "kC", "keyType": "玩法数据", "valueType": "number", "default": 0.01, "min": 0, "max": 1},
  "301": {"id": 301, "name": "注册天数", "key": "registerDay", "keyType": "实时数据", "valueType": "number"},
  "302": {"id": 302, "name": "近N活跃日充值次数", "key": "dActiveChargeTimes", "keyType": "实时数据", "valueType": "number"},
  "303": {"id": 303, "name": "近N活跃日充值金额", "key": "dActiveChargeRmb", "keyType": "实时数据", "valueType": "number"},
  "304": {"id": 304, "name": "往日平均局数", "key": "avgActiveGameCount", "keyType": "实时数据", "valueType": "number"},
  "305": {"id": 305, "name": "超过每日局数上限", "key": "isMoreThanNmax", "keyType": "实时数据", "valueType": "bool"},
  "306": {"id": 306, "name": "当前金币", "key": "gold", "keyType": "实时数据", "valueType": "number"},
  "307": {"id": 307, "name": "当前金币倍数", "key": "point", "keyType": "实时数据", "valueType": "number"}
})json";

// zn_params_wf_config
const std::string_view kZnParamsWfConfig = R"json({
  "1": {"kA": {"default": 1.2, "min": 0, "max": 5}, "kB": {"default": 1, "min": 0, "max": 5}, "kC": {"default": 0.01, "min": 0, "max": 1}},
  "2": {"kA": {"default": 1, "min": 0, "max": 5}, "kB": {"default": 1, "min": 0, "max": 5}, "kC": {"default": 0.01, "min": 0, "max": 1}},
  "3": {"kA": {"default": 1, "min": 0, "max": 5}, "kB": {"default": 1, "min": 0, "max": 5}, "kC": {"default": 0.005, "min": 0, "max": 1}},
  "4": {"kA": {"default": 1, "min": 0, "max": 5}, "kB": {"default": 1, "min": 0, "max": 5}, "kC": {"default": 0.005, "min": 0, "max": 1}},
  "5": {"kA": {"default": 1, "min": 0, "max": 5}, "kB": {"default": 1, "min": 0, "max": 5}, "kC": {"default": 0.01, "min": 0, "max": 1}},
  "6": {"kA": {"default": 1, "min": 0, "max": 5}, "kB": {"default": 1, "min": 0, "max": 5}, "kC": {"default": 0.005, "min": 0, "max": 1}}
})json";

// zn_cadence_config
const std::string_view kZnCadenceConfig = R"json([
  {"id": 1, "seq": 1, "eventId": 1, "conditionList1": [[102, true]], "actionList1": [[1, "min", 0], [33, "=", {"0": 50, "21": 30, "22": 20}]]},
  {"id": 2, "seq": 1, "eventId": 2, "actionList1": [[1, "min", -2], [33, "=", {"0": 40, "21": 30, "22": 30}], [35, "=", 11]]},
  {"id": 3, "seq": 0, "eventId": 3, "actionList1": [[32, "="], [33, "="], [34, "="], [35, "="], [36, "="]]},
  {"id": 4, "seq": 1, "eventId": 3, "conditionList1": [[23, 3, 1000]], "actionList1": [[33, "=", {"0": 60, "22": 25, "23": 15}]]},
  {"id": 5, "seq": 2, "eventId": 3, "conditionList1": [[22, 3, 1000]], "actionList1": [[32, "=", {"0": 70, "11": 10, "12": 10, "13": 10}], [34, "=", 10]], "actionList2": [[36, "=", [2, 3]]]},
  {"id": 6, "seq": 1, "eventId": 4, "conditionList1": [[305, true]], "actionList1": [[32, "q", {"0": 80, "11": 10, "12": 10}]]},
  {"id": 7, "seq": 2, "eventId": 4, "conditionList1": [[111, true]], "conditionList2": [[112, 0, 3]], "actionList1": [[31, "=", true]]},
  {"id": 8, "seq": 3, "eventId": 4, "conditionList1": [[301, 1, 1], [24, 1, 3]], "actionList1": [[33, "=", {"0": 30, "21": 40, "22": 30}]]},
  {"id": 9, "seq": 1, "eventId": 5, "actionList1": [[1, "+", 0.5]]},
  {"id": 10, "seq": 1, "eventId": 6, "actionList1": [[1, "-", 1]]},
  {"id": 11, "seq": 1, "eventId": 7, "actionList1": [[8, "=", 1]]},
  {"id": 12, "seq": 1, "eventId": 8, "conditionList1": [[18, 1, 100000]], "actionList1": [[8, "max", 1]]},
  {"id": 13, "seq": 1, "eventId": 9, "actionList1": [[31, "="]]}
])json";

// zn_action_config
const std::string_view kZnActionConfig = R"json({
  "=": {"fun": "equal"},
  "+": {"fun": "add"},
  "-": {"fun": "subtract"},
  "min": {"fun": "min"},
  "max": {"fun": "max"},
  "weight": {"fun": "weight"},
  "weightNum": {"fun": "weightNum"},
  "q": {"fun": "q"}
})json";

// zn_event_config
const std::string_view kZnEventConfig = R"json({
  "1": {"name": "每日初始化"},
  "2": {"name": "充值"},
  "3": {"name": "结算"},
  "4": {"name": "开局"},
  "5": {"name": "升场"},
  "6": {"name": "领救济"},
  "7": {"name": "机器人发牌结算"},
  "8": {"name": "用户发牌结算"},
  "9": {"name": "退出牌桌"}
})json";

// wf01_k_config
const std::string_view kWf01KConfig = R"json([
  {"k": -11, "dealIdWeight": {"0": 6000, "21": 1500, "22": 1500, "23": 1000}, "userDealCount": 12, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -10, "dealIdWeight": {"0": 6000, "21": 1500, "22": 1500, "23": 1000}, "userDealCount": 12, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -9, "dealIdWeight": {"0": 6000, "21": 1500, "22": 1500, "23": 1000}, "userDealCount": 12, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -8, "dealIdWeight": {"0": 6000, "21": 1500, "22": 1500, "23": 1000}, "userDealCount": 12, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -7, "dealIdWeight": {"0": 6000, "21": 1500, "22": 1500, "23": 1000}, "userDealCount": 12, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -6, "dealIdWeight": {"0": 6000, "21": 1500, "22": 1500, "23": 1000}, "userDealCount": 12, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -5, "dealIdWeight": {"0": 8000, "22": 1000, "23": 1000}, "userDealCount": 10, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -4, "dealIdWeight": {"0": 8400, "22": 800, "23": 800}, "userDealCount": 10, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -3, "dealIdWeight": {"0": 8800, "22": 600, "23": 600}, "userDealCount": 10, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -2, "dealIdWeight": {"0": 9200, "22": 400, "23": 400}, "userDealCount": 10, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": -1, "dealIdWeight": {"0": 9600, "22": 200, "23": 200}, "userDealCount": 10, "userZhuojiPro": 30, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 30, "normalAiWeight": 40, "badAiWeight": 30},
  {"k": 0, "dealIdWeight": {"0": 10000}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 20, "robotDrawWinPro": 10, "robotZhuojiPro": 10, "goodAiWeight": 20, "normalAiWeight": 60, "badAiWeight": 20},
  {"k": 1, "dealIdWeight": {"0": 9700, "12": 150, "13": 150}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 23, "robotDrawWinPro": 13, "robotZhuojiPro": 30, "goodAiWeight": 25, "normalAiWeight": 57, "badAiWeight": 18},
  {"k": 2, "dealIdWeight": {"0": 9400, "12": 300, "13": 300}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 26, "robotDrawWinPro": 16, "robotZhuojiPro": 30, "goodAiWeight": 30, "normalAiWeight": 54, "badAiWeight": 16},
  {"k": 3, "dealIdWeight": {"0": 9100, "12": 450, "13": 450}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 29, "robotDrawWinPro": 19, "robotZhuojiPro": 30, "goodAiWeight": 35, "normalAiWeight": 51, "badAiWeight": 14},
  {"k": 4, "dealIdWeight": {"0": 8800, "12": 600, "13": 600}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 32, "robotDrawWinPro": 22, "robotZhuojiPro": 30, "goodAiWeight": 40, "normalAiWeight": 48, "badAiWeight": 12},
  {"k": 5, "dealIdWeight": {"0": 8500, "12": 750, "13": 750}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 10, "robotDealWinCountRange": [2, 3], "robotDrawPro": 35, "robotDrawWinPro": 25, "robotZhuojiPro": 30, "goodAiWeight": 45, "normalAiWeight": 45, "badAiWeight": 10},
  {"k": 6, "dealIdWeight": {"0": 7000, "11": 1200, "12": 1000, "13": 800}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 11, "robotDealWinCountRange": [3, 4], "robotDrawPro": 38, "robotDrawWinPro": 28, "robotZhuojiPro": 30, "goodAiWeight": 50, "normalAiWeight": 42, "badAiWeight": 8},
  {"k": 7, "dealIdWeight": {"0": 7000, "11": 1200, "12": 1000, "13": 800}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 11, "robotDealWinCountRange": [3, 4], "robotDrawPro": 41, "robotDrawWinPro": 31, "robotZhuojiPro": 30, "goodAiWeight": 55, "normalAiWeight": 39, "badAiWeight": 6},
  {"k": 8, "dealIdWeight": {"0": 7000, "11": 1200, "12": 1000, "13": 800}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 11, "robotDealWinCountRange": [3, 4], "robotDrawPro": 44, "robotDrawWinPro": 34, "robotZhuojiPro": 30, "goodAiWeight": 60, "normalAiWeight": 36, "badAiWeight": 4},
  {"k": 9, "dealIdWeight": {"0": 7000, "11": 1200, "12": 1000, "13": 800}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 11, "robotDealWinCountRange": [3, 4], "robotDrawPro": 47, "robotDrawWinPro": 37, "robotZhuojiPro": 30, "goodAiWeight": 65, "normalAiWeight": 33, "badAiWeight": 2},
  {"k": 10, "dealIdWeight": {"0": 7000, "11": 1200, "12": 1000, "13": 800}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 11, "robotDealWinCountRange": [3, 4], "robotDrawPro": 50, "robotDrawWinPro": 40, "robotZhuojiPro": 30, "goodAiWeight": 70, "normalAiWeight": 30, "badAiWeight": 0},
  {"k": 11, "dealIdWeight": {"0": 7000, "11": 1200, "12": 1000, "13": 800}, "userDealCount": 10, "userZhuojiPro": 10, "robotDealCount": 11, "robotDealWinCountRange": [3, 4], "robotDrawPro": 53, "robotDrawWinPro": 43, "robotZhuojiPro": 30, "goodAiWeight": 75, "normalAiWeight": 25, "badAiWeight": 0}
])json";

// wf01_k_normal_user_config
const std::string_view kWf01KNormalUserConfig = R"json([
  {"k": -11, "bestDrawWeight": 40, "goodDrawWeight": 30, "normalDrawWeight": 20, "badDrawWeight": 0, "randomDrawWeight": 10, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -10, "bestDrawWeight": 37, "goodDrawWeight": 29, "normalDrawWeight": 20, "badDrawWeight": 0, "randomDrawWeight": 14, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -9, "bestDrawWeight": 35, "goodDrawWeight": 28, "normalDrawWeight": 21, "badDrawWeight": 1, "randomDrawWeight": 15, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -8, "bestDrawWeight": 32, "goodDrawWeight": 27, "normalDrawWeight": 21, "badDrawWeight": 1, "randomDrawWeight": 19, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -7, "bestDrawWeight": 29, "goodDrawWeight": 26, "normalDrawWeight": 22, "badDrawWeight": 2, "randomDrawWeight": 21, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -6, "bestDrawWeight": 26, "goodDrawWeight": 25, "normalDrawWeight": 22, "badDrawWeight": 2, "randomDrawWeight": 25, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -5, "bestDrawWeight": 24, "goodDrawWeight": 25, "normalDrawWeight": 23, "badDrawWeight": 3, "randomDrawWeight": 25, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -4, "bestDrawWeight": 21, "goodDrawWeight": 24, "normalDrawWeight": 23, "badDrawWeight": 3, "randomDrawWeight": 29, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -3, "bestDrawWeight": 18, "goodDrawWeight": 23, "normalDrawWeight": 24, "badDrawWeight": 4, "randomDrawWeight": 31, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -2, "bestDrawWeight": 15, "goodDrawWeight": 22, "normalDrawWeight": 24, "badDrawWeight": 4, "randomDrawWeight": 35, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -1, "bestDrawWeight": 13, "goodDrawWeight": 21, "normalDrawWeight": 25, "badDrawWeight": 5, "randomDrawWeight": 36, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 0, "bestDrawWeight": 10, "goodDrawWeight": 20, "normalDrawWeight": 25, "badDrawWeight": 5, "randomDrawWeight": 40, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 1, "bestDrawWeight": 9, "goodDrawWeight": 19, "normalDrawWeight": 26, "badDrawWeight": 7, "randomDrawWeight": 39, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 2, "bestDrawWeight": 8, "goodDrawWeight": 18, "normalDrawWeight": 28, "badDrawWeight": 10, "randomDrawWeight": 36, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 3, "bestDrawWeight": 7, "goodDrawWeight": 17, "normalDrawWeight": 29, "badDrawWeight": 12, "randomDrawWeight": 35, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 4, "bestDrawWeight": 6, "goodDrawWeight": 16, "normalDrawWeight": 30, "badDrawWeight": 14, "randomDrawWeight": 34, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 5, "bestDrawWeight": 5, "goodDrawWeight": 15, "normalDrawWeight": 32, "badDrawWeight": 16, "randomDrawWeight": 32, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 6, "bestDrawWeight": 5, "goodDrawWeight": 15, "normalDrawWeight": 33, "badDrawWeight": 19, "randomDrawWeight": 28, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 7, "bestDrawWeight": 4, "goodDrawWeight": 14, "normalDrawWeight": 35, "badDrawWeight": 21, "randomDrawWeight": 26, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 8, "bestDrawWeight": 3, "goodDrawWeight": 13, "normalDrawWeight": 36, "badDrawWeight": 23, "randomDrawWeight": 25, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 9, "bestDrawWeight": 2, "goodDrawWeight": 12, "normalDrawWeight": 37, "badDrawWeight": 25, "randomDrawWeight": 24, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 10, "bestDrawWeight": 1, "goodDrawWeight": 11, "normalDrawWeight": 39, "badDrawWeight": 28, "randomDrawWeight": 21, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 11, "bestDrawWeight": 0, "goodDrawWeight": 10, "normalDrawWeight": 40, "badDrawWeight": 30, "randomDrawWeight": 20, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8}
])json";

// wf01_k_ting_user_config
const std::string_view kWf01KTingUserConfig = R"json([
  {"k": -11, "bestDrawWeight": 35, "goodDrawWeight": 25, "normalDrawWeight": 25, "badDrawWeight": 0, "randomDrawWeight": 15, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -10, "bestDrawWeight": 33, "goodDrawWeight": 24, "normalDrawWeight": 25, "badDrawWeight": 1, "randomDrawWeight": 17, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -9, "bestDrawWeight": 30, "goodDrawWeight": 23, "normalDrawWeight": 26, "badDrawWeight": 1, "randomDrawWeight": 20, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -8, "bestDrawWeight": 28, "goodDrawWeight": 22, "normalDrawWeight": 26, "badDrawWeight": 2, "randomDrawWeight": 22, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -7, "bestDrawWeight": 25, "goodDrawWeight": 21, "normalDrawWeight": 27, "badDrawWeight": 3, "randomDrawWeight": 24, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -6, "bestDrawWeight": 23, "goodDrawWeight": 20, "normalDrawWeight": 27, "badDrawWeight": 3, "randomDrawWeight": 27, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -5, "bestDrawWeight": 20, "goodDrawWeight": 20, "normalDrawWeight": 28, "badDrawWeight": 4, "randomDrawWeight": 28, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -4, "bestDrawWeight": 18, "goodDrawWeight": 19, "normalDrawWeight": 28, "badDrawWeight": 4, "randomDrawWeight": 31, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -3, "bestDrawWeight": 15, "goodDrawWeight": 18, "normalDrawWeight": 29, "badDrawWeight": 5, "randomDrawWeight": 33, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -2, "bestDrawWeight": 13, "goodDrawWeight": 17, "normalDrawWeight": 29, "badDrawWeight": 6, "randomDrawWeight": 35, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": -1, "bestDrawWeight": 10, "goodDrawWeight": 16, "normalDrawWeight": 30, "badDrawWeight": 6, "randomDrawWeight": 38, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 0, "bestDrawWeight": 8, "goodDrawWeight": 15, "normalDrawWeight": 30, "badDrawWeight": 7, "randomDrawWeight": 40, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 1, "bestDrawWeight": 7, "goodDrawWeight": 14, "normalDrawWeight": 31, "badDrawWeight": 9, "randomDrawWeight": 39, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 2, "bestDrawWeight": 7, "goodDrawWeight": 13, "normalDrawWeight": 33, "badDrawWeight": 11, "randomDrawWeight": 36, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 3, "bestDrawWeight": 6, "goodDrawWeight": 12, "normalDrawWeight": 34, "badDrawWeight": 13, "randomDrawWeight": 35, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 4, "bestDrawWeight": 5, "goodDrawWeight": 11, "normalDrawWeight": 35, "badDrawWeight": 15, "randomDrawWeight": 34, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 5, "bestDrawWeight": 4, "goodDrawWeight": 10, "normalDrawWeight": 37, "badDrawWeight": 17, "randomDrawWeight": 32, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 6, "bestDrawWeight": 4, "goodDrawWeight": 10, "normalDrawWeight": 38, "badDrawWeight": 20, "randomDrawWeight": 28, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 7, "bestDrawWeight": 3, "goodDrawWeight": 9, "normalDrawWeight": 40, "badDrawWeight": 22, "randomDrawWeight": 26, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 8, "bestDrawWeight": 2, "goodDrawWeight": 8, "normalDrawWeight": 41, "badDrawWeight": 24, "randomDrawWeight": 25, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 9, "bestDrawWeight": 1, "goodDrawWeight": 7, "normalDrawWeight": 42, "badDrawWeight": 26, "randomDrawWeight": 24, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 10, "bestDrawWeight": 1, "goodDrawWeight": 6, "normalDrawWeight": 44, "badDrawWeight": 28, "randomDrawWeight": 21, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8},
  {"k": 11, "bestDrawWeight": 0, "goodDrawWeight": 5, "normalDrawWeight": 45, "badDrawWeight": 30, "randomDrawWeight": 20, "notBeChowWin": 0, "doublePro": 50, "minPointWin": 24, "maxPointDouble": 8}
])json";

// wf01_k_normal_robot_config
const std::string_view kWf01KNormalRobotConfig = R"json([
  {"k": -11, "bestDrawWeight": 0, "goodDrawWeight": 10, "normalDrawWeight": 40, "badDrawWeight": 30, "randomDrawWeight": 20, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -10, "bestDrawWeight": 1, "goodDrawWeight": 11, "normalDrawWeight": 39, "badDrawWeight": 28, "randomDrawWeight": 21, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -9, "bestDrawWeight": 2, "goodDrawWeight": 12, "normalDrawWeight": 37, "badDrawWeight": 25, "randomDrawWeight": 24, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -8, "bestDrawWeight": 3, "goodDrawWeight": 13, "normalDrawWeight": 36, "badDrawWeight": 23, "randomDrawWeight": 25, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -7, "bestDrawWeight": 4, "goodDrawWeight": 14, "normalDrawWeight": 35, "badDrawWeight": 21, "randomDrawWeight": 26, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -6, "bestDrawWeight": 5, "goodDrawWeight": 15, "normalDrawWeight": 33, "badDrawWeight": 19, "randomDrawWeight": 28, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -5, "bestDrawWeight": 5, "goodDrawWeight": 15, "normalDrawWeight": 32, "badDrawWeight": 16, "randomDrawWeight": 32, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -4, "bestDrawWeight": 6, "goodDrawWeight": 16, "normalDrawWeight": 30, "badDrawWeight": 14, "randomDrawWeight": 34, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -3, "bestDrawWeight": 7, "goodDrawWeight": 17, "normalDrawWeight": 29, "badDrawWeight": 12, "randomDrawWeight": 35, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -2, "bestDrawWeight": 8, "goodDrawWeight": 18, "normalDrawWeight": 28, "badDrawWeight": 10, "randomDrawWeight": 36, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -1, "bestDrawWeight": 9, "goodDrawWeight": 19, "normalDrawWeight": 26, "badDrawWeight": 7, "randomDrawWeight": 39, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": 0, "bestDrawWeight": 10, "goodDrawWeight": 20, "normalDrawWeight": 25, "badDrawWeight": 5, "randomDrawWeight": 40, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": 1, "bestDrawWeight": 12, "goodDrawWeight": 21, "normalDrawWeight": 25, "badDrawWeight": 5, "randomDrawWeight": 37, "notBeChowWin": 1, "doublePro": 42, "minPointWin": 25, "maxPointDouble": 6},
  {"k": 2, "bestDrawWeight": 15, "goodDrawWeight": 22, "normalDrawWeight": 24, "badDrawWeight": 4, "randomDrawWeight": 35, "notBeChowWin": 1, "doublePro": 44, "minPointWin": 26, "maxPointDouble": 6},
  {"k": 3, "bestDrawWeight": 17, "goodDrawWeight": 23, "normalDrawWeight": 24, "badDrawWeight": 4, "randomDrawWeight": 32, "notBeChowWin": 1, "doublePro": 46, "minPointWin": 27, "maxPointDouble": 6},
  {"k": 4, "bestDrawWeight": 19, "goodDrawWeight": 24, "normalDrawWeight": 23, "badDrawWeight": 3, "randomDrawWeight": 31, "notBeChowWin": 1, "doublePro": 48, "minPointWin": 28, "maxPointDouble": 6},
  {"k": 5, "bestDrawWeight": 21, "goodDrawWeight": 25, "normalDrawWeight": 23, "badDrawWeight": 3, "randomDrawWeight": 28, "notBeChowWin": 1, "doublePro": 50, "minPointWin": 29, "maxPointDouble": 6},
  {"k": 6, "bestDrawWeight": 24, "goodDrawWeight": 25, "normalDrawWeight": 22, "badDrawWeight": 2, "randomDrawWeight": 27, "notBeChowWin": 1, "doublePro": 52, "minPointWin": 30, "maxPointDouble": 8},
  {"k": 7, "bestDrawWeight": 26, "goodDrawWeight": 26, "normalDrawWeight": 22, "badDrawWeight": 2, "randomDrawWeight": 24, "notBeChowWin": 1, "doublePro": 54, "minPointWin": 31, "maxPointDouble": 8},
  {"k": 8, "bestDrawWeight": 28, "goodDrawWeight": 27, "normalDrawWeight": 21, "badDrawWeight": 1, "randomDrawWeight": 23, "notBeChowWin": 1, "doublePro": 56, "minPointWin": 32, "maxPointDouble": 8},
  {"k": 9, "bestDrawWeight": 30, "goodDrawWeight": 28, "normalDrawWeight": 21, "badDrawWeight": 1, "randomDrawWeight": 20, "notBeChowWin": 1, "doublePro": 58, "minPointWin": 33, "maxPointDouble": 8},
  {"k": 10, "bestDrawWeight": 33, "goodDrawWeight": 29, "normalDrawWeight": 20, "badDrawWeight": 0, "randomDrawWeight": 18, "notBeChowWin": 1, "doublePro": 60, "minPointWin": 34, "maxPointDouble": 8},
  {"k": 11, "bestDrawWeight": 35, "goodDrawWeight": 30, "normalDrawWeight": 20, "badDrawWeight": 0, "randomDrawWeight": 15, "notBeChowWin": 1, "doublePro": 62, "minPointWin": 35, "maxPointDouble": 8}
])json";

// wf01_k_ting_robot_config
const std::string_view kWf01KTingRobotConfig = R"json([
  {"k": -11, "bestDrawWeight": 0, "goodDrawWeight": 5, "normalDrawWeight": 45, "badDrawWeight": 30, "randomDrawWeight": 20, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -10, "bestDrawWeight": 1, "goodDrawWeight": 6, "normalDrawWeight": 44, "badDrawWeight": 28, "randomDrawWeight": 21, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -9, "bestDrawWeight": 1, "goodDrawWeight": 7, "normalDrawWeight": 42, "badDrawWeight": 26, "randomDrawWeight": 24, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -8, "bestDrawWeight": 2, "goodDrawWeight": 8, "normalDrawWeight": 41, "badDrawWeight": 24, "randomDrawWeight": 25, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -7, "bestDrawWeight": 3, "goodDrawWeight": 9, "normalDrawWeight": 40, "badDrawWeight": 22, "randomDrawWeight": 26, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -6, "bestDrawWeight": 4, "goodDrawWeight": 10, "normalDrawWeight": 38, "badDrawWeight": 20, "randomDrawWeight": 28, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -5, "bestDrawWeight": 4, "goodDrawWeight": 10, "normalDrawWeight": 37, "badDrawWeight": 17, "randomDrawWeight": 32, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -4, "bestDrawWeight": 5, "goodDrawWeight": 11, "normalDrawWeight": 35, "badDrawWeight": 15, "randomDrawWeight": 34, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -3, "bestDrawWeight": 6, "goodDrawWeight": 12, "normalDrawWeight": 34, "badDrawWeight": 13, "randomDrawWeight": 35, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -2, "bestDrawWeight": 7, "goodDrawWeight": 13, "normalDrawWeight": 33, "badDrawWeight": 11, "randomDrawWeight": 36, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": -1, "bestDrawWeight": 7, "goodDrawWeight": 14, "normalDrawWeight": 31, "badDrawWeight": 9, "randomDrawWeight": 39, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": 0, "bestDrawWeight": 8, "goodDrawWeight": 15, "normalDrawWeight": 30, "badDrawWeight": 7, "randomDrawWeight": 40, "notBeChowWin": 0, "doublePro": 40, "minPointWin": 24, "maxPointDouble": 6},
  {"k": 1, "bestDrawWeight": 10, "goodDrawWeight": 16, "normalDrawWeight": 30, "badDrawWeight": 6, "randomDrawWeight": 38, "notBeChowWin": 1, "doublePro": 42, "minPointWin": 25, "maxPointDouble": 6},
  {"k": 2, "bestDrawWeight": 12, "goodDrawWeight": 17, "normalDrawWeight": 29, "badDrawWeight": 6, "randomDrawWeight": 36, "notBeChowWin": 1, "doublePro": 44, "minPointWin": 26, "maxPointDouble": 6},
  {"k": 3, "bestDrawWeight": 14, "goodDrawWeight": 18, "normalDrawWeight": 29, "badDrawWeight": 5, "randomDrawWeight": 34, "notBeChowWin": 1, "doublePro": 46, "minPointWin": 27, "maxPointDouble": 6},
  {"k": 4, "bestDrawWeight": 16, "goodDrawWeight": 19, "normalDrawWeight": 28, "badDrawWeight": 4, "randomDrawWeight": 33, "notBeChowWin": 1, "doublePro": 48, "minPointWin": 28, "maxPointDouble": 6},
  {"k": 5, "bestDrawWeight": 18, "goodDrawWeight": 20, "normalDrawWeight": 28, "badDrawWeight": 4, "randomDrawWeight": 30, "notBeChowWin": 1, "doublePro": 50, "minPointWin": 29, "maxPointDouble": 6},
  {"k": 6, "bestDrawWeight": 20, "goodDrawWeight": 20, "normalDrawWeight": 27, "badDrawWeight": 3, "randomDrawWeight": 30, "notBeChowWin": 1, "doublePro": 52, "minPointWin": 30, "maxPointDouble": 8},
  {"k": 7, "bestDrawWeight": 22, "goodDrawWeight": 21, "normalDrawWeight": 27, "badDrawWeight": 3, "randomDrawWeight": 27, "notBeChowWin": 1, "doublePro": 54, "minPointWin": 31, "maxPointDouble": 8},
  {"k": 8, "bestDrawWeight": 24, "goodDrawWeight": 22, "normalDrawWeight": 26, "badDrawWeight": 2, "randomDrawWeight": 26, "notBeChowWin": 1, "doublePro": 56, "minPointWin": 32, "maxPointDouble": 8},
  {"k": 9, "bestDrawWeight": 26, "goodDrawWeight": 23, "normalDrawWeight": 26, "badDrawWeight": 1, "randomDrawWeight": 24, "notBeChowWin": 1, "doublePro": 58, "minPointWin": 33, "maxPointDouble": 8},
  {"k": 10, "bestDrawWeight": 28, "goodDrawWeight": 24, "normalDrawWeight": 25, "badDrawWeight": 1, "randomDrawWeight": 22, "notBeChowWin": 1, "doublePro": 60, "minPointWin": 34, "maxPointDouble": 8},
  {"k": 11, "bestDrawWeight": 30, "goodDrawWeight": 25, "normalDrawWeight": 25, "badDrawWeight": 0, "randomDrawWeight": 20, "notBeChowWin": 1, "doublePro": 62, "minPointWin": 35, "maxPointDouble": 8}
])json";

// wf01_k_normal_ev_section_config
const std::string_view kWf01KNormalEvSectionConfig = R"json([
  {"min": 60, "max": 100000},
  {"min": 30, "max": 59.99},
  {"min": 0, "max": 29.99},
  {"min": -100000, "max": -0.01}
])json";

// wf01_k_ting_ev_section_config
const std::string_view kWf01KTingEvSectionConfig = R"json([
  {"min": 1000, "max": 100000},
  {"min": 40, "max": 999.99},
  {"min": 0, "max": 39.99},
  {"min": -100000, "max": -0.01}
])json";

}  // namespace mj::zn::tables
