#pragma once
// The buttons of the home screen's bottom menu, in display order. Handler and operation names
// are the names of the home menu's operations, looked up by the menu; a red dot is made only when
// a row names setRedPoint and the menu has that operation.

#include <array>
#include <string_view>

namespace mj {

struct HomeBottomMenuItem {
  std::string_view callback;  // the menu's click handler
  std::string_view icon;      // sprite frame of the icon
  std::string_view font;      // sprite frame of the title image
  int tag = 0;
  std::string_view setRedPoint;  // operation that receives the red-dot node; empty: none
  std::string_view reload;       // operation called once after the red dot is attached; empty: none
  float redPointOffsetX = 0;     // horizontal shift of the red dot; 0: the default 8
  bool isMore = false;           // the button that opens the "more" panel
  bool inMore = false;           // shown inside that panel
};

inline constexpr std::array<HomeBottomMenuItem, 7> HomeBottomMenuConfig = {{
    {"storeOnClicked", "home_bottom_menu_icon_store.png", "home_bottom_menu_title_store.png", 9, "setStoreRedPoint", "",
     -5, false, false},
    {"vipOnClicked", "home_bottom_menu_icon_vip.png", "home_bottom_menu_title_vip.png", 10, "setVipRedPoint",
     "reloadVipUnread", 0, false, false},
    {"newsOnClicked", "home_bottom_menu_icon_mail.png", "home_bottom_menu_title_mail.png", 20, "setMessageRedPoint", "",
     0, false, false},
    {"titleOnClicked", "home_bottom_menu_icon_title.png", "home_bottom_menu_title_title.png", 30, "setTitleRedPoint",
     "", 0, false, false},
    {"taskOnClicked", "home_bottom_menu_icon_task.png", "home_bottom_menu_title_task.png", 40, "setTaskRedPoint", "", 0,
     false, false},
    {"bagOnClicked", "home_bottom_menu_icon_bag.png", "home_bottom_menu_title_bag.png", 50, "setBagRedPoint", "", 0,
     false, false},
    {"miniGamesOnClicked", "home_bottom_menu_icon_game.png", "home_bottom_menu_title_game.png", 60, "", "", 0, false,
     false},
}};

}  // namespace mj
