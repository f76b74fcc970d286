#pragma once

#include "engine/Geometry.h"

namespace orvanta {

// The vocabulary that all parts of the home share. The namespace is inline: ITEM_APP needs no prefix.
inline namespace HomeAppConst {

inline constexpr float DEFAULT_SCREEN_WIDTH = kScreenWidth;
inline constexpr float DEFAULT_SCREEN_HEIGHT = kScreenHeight;
inline constexpr float DEFAULT_FOV = 45;

inline constexpr int KEY_HOME = 3;
inline constexpr int KEY_BACK = 4;
inline constexpr int KEY_MENU = 82;

// How far a property change reaches. Each scope includes the smaller ones.
enum ChangeScope { CP_SCOPE_ONLY_SELF, CP_SCOPE_INC_CHILD, CP_SCOPE_INC_SUB, CP_SCOPE_INC_ALL };

inline constexpr char APP_ID_PHONE[] = "com.android.contacts.caller";
inline constexpr char APP_ID_CONTACTS[] = "com.android.contacts.address";
inline constexpr char APP_ID_MESSAGE[] = "com.android.mms";
inline constexpr char APP_ID_SEARCH[] = "com.orvanta.command.search";
// Virtual apps: the home acts on them itself, and they never reach the host.
inline constexpr char APP_ID_OPEN_LAUNCHER[] = "com.orvanta.launcher";
inline constexpr char APP_ID_OPEN_HOME_NORMAL[] = "com.orvanta.home";
inline constexpr char APP_ID_OPEN_HOME_ANOTHER[] = "com.orvanta.home2";

inline constexpr char WIDGET_ID_CLOCK[] = "com.orvanta.clock";
inline constexpr char WIDGET_ID_SEARCH[] = "com.orvanta.search";

enum ThemeTemplate { TEMPLATE_NORMAL, TEMPLATE_2DROOM, TEMPLATE_3DROOM, TEMPLATE_FOLDER_HOME };
enum HomeMode { HOME_MODE_NORMAL, HOME_MODE_ANOTHER };
enum LauncherType { LC_TYPE_DOCKMENU, LC_TYPE_DRAWER };
enum AppListSortKind { SORT_BY_ALPHABET, SORT_BY_INDEX };
enum DockMenuMode { DOCKMENU_MODE_HOME = 1, DOCKMENU_MODE_LAUNCHER, DOCKMENU_MODE_RECYCLE_BIN };
enum DrawerMode { DRAWER_MODE_DOWN = 1, DRAWER_MODE_UP, DRAWER_MODE_MOVE };

inline constexpr char OPTION_ICON_SORT_KIND[] = "common:IconSortKind";
inline constexpr char OPT_VALUE_SORT_BY_NAME[] = "0";
inline constexpr char OPT_SORT_BY_POSITION[] = "1";

// Item types, as the host's stores keep them. The negative ones are never stored.
inline constexpr int ITEM_UNKNOWN = -2;
inline constexpr int ITEM_ANY_TYPE = -1;
inline constexpr int ITEM_APP = 0;
inline constexpr int ITEM_WIDGET = 1;
inline constexpr int ITEM_EXT_WIDGET = 2;
inline constexpr int ITEM_RESERVERD = 3;
inline constexpr int ITEM_FOLDER = 4;
inline constexpr int ITEM_LIVE_FOLDER = 5;
inline constexpr int ITEM_SHORTCUT = 6;
inline constexpr int EXT_ITEM_FOLDER = 100;

// Toasts. The host owns their texts.
inline constexpr int MSG_CLOCK_EXISTS = 1;
inline constexpr int MSG_SEARCH_EXISTS = 2;
inline constexpr int MSG_OUT_OF_SPACE = 3;
inline constexpr int MSG_EXT_WIDGET_EXISTS = 4;
inline constexpr int MSG_CUSTOM_SORT_MODE = 7;
inline constexpr int MSG_HOME_SCREEN_HIDED = 8;

// The host's option menus; those of the paged launcher are named after the order that they offer.
inline constexpr int OPTIONMENU_GROUP_HOMESCREEN = 0;
inline constexpr int OPTIONMENU_GROUP_LAUNCHER_SORTBYNAME = 1;
inline constexpr int OPTIONMENU_GROUP_LAUNCHER_SORTBYPOSITION = 2;
inline constexpr int OPTIONMENU_GROUP_LAUNCHER_DRAWER_TYPE = 3;
inline constexpr int OPTIONMENU_COMMAND_LAUNCHER_EDIT = 10;
inline constexpr int OPTIONMENU_COMMAND_LAUNCHER_UNINSTALL = 11;
inline constexpr int OPTIONMENU_COMMAND_LAUNCHER_SORTBYNAME = 12;
inline constexpr int OPTIONMENU_COMMAND_LAUNCHER_SORTBYPOSITION = 13;

// What an app's badge counts.
inline constexpr int kMissedNothing = -1;
inline constexpr int kMissedMessages = 1;
inline constexpr int kMissedCalls = 2;

// The host's signals. Those from 20 to 24 come with a list, and REQUEST_APPLIST goes the other way.
inline constexpr int AGENT_CREATE = 10;
inline constexpr int AGENT_START = 11;
inline constexpr int AGENTL_RESTART = 12;
inline constexpr int AGENT_RESUME = 13;
inline constexpr int AGENT_STOP = 14;
inline constexpr int AGENT_PAUSE = 15;
inline constexpr int AGENT_DESTROY = 16;
inline constexpr int AGENT_UPDATE_PACKAGE_LIST = 20;
inline constexpr int AGENT_PACKAGE_ADDED = 21;
inline constexpr int AGENT_PACKAGE_REMOVED = 22;
inline constexpr int AGENT_PACKAGE_CHANGED = 23;
inline constexpr int AGENT_SHORTCUT_REMOVED = 24;
inline constexpr int AGENT_THEME_APPLIED = 30;
inline constexpr int AGENT_WALLPAPER_THEME_APPLIED = 31;
inline constexpr int AGENT_ICON_THEME_APPLIED = 32;
inline constexpr int SETTING_WALLPAPER_CHANGED = 40;
inline constexpr int SETTING_ICON_CHANGED = 41;
inline constexpr int SETTING_WIDGETS_CHANGED = 42;
inline constexpr int SETTING_MENU_CHANGED = 43;
inline constexpr int SETTING_DRAWER_CHANGED = 44;
inline constexpr int SETTING_SCREEN_CONFIG = 45;
inline constexpr int SETTING_DOCKBAR_CONFIG = 46;
inline constexpr int REQUEST_APPLIST = 50;
inline constexpr int AGENT_ANIMATION_PAUSE = 60;
inline constexpr int AGENT_ANIMATION_RESUME = 61;
inline constexpr int AGENT_RECEIVESMS = 71;
inline constexpr int AGENT_RECEIVECALL = 72;
inline constexpr int AGENT_SDCARD_MOUNTED = 80;
inline constexpr int AGENT_SDCARD_UNMOUNTED = 81;
inline constexpr int AGENT_RESTARTED = 90;
inline constexpr int AGENT_CHANGE_ORIENTATION = 200;
inline constexpr int AGENT_CHANGE_ACCELEROMETER = 201;

}  // namespace HomeAppConst
// The range of "common:DeskCount".
inline constexpr int kFewestDesks = 2;
inline constexpr int kMostDesks = 11;
// Where the text desk keeps its entries, whether or not the theme shows it.
inline constexpr char kTextDeskContainer[] = "com.kelvo.quandrix.textDesk";

}  // namespace orvanta
