#include "host/screens/Texts.h"

#include <utility>

namespace orvanta {
namespace {

constexpr std::pair<int, const char*> kToasts[] = {
    {1, "The clock is already on the home screen."},   {2, "The search bar is already on the home screen."},
    {3, "There is no more room on this desk."},        {4, "This widget is already on the home screen."},
    {6, "Icons can only be moved in custom order."},   {7, "Use Edit icons to arrange your apps."},
    {8, "Home screen hidden. Press Back to show it."},
};

constexpr std::pair<const char*, const char*> kLocalTexts[] = {
    {"folder_name", "Folder"},
    {"title_new_folder", "New folder"},
    {"title_edit_folder_name", "Rename folder"},
    {"toast_folder_is_full", "This folder is full."},
    {"toast_cannot_add_folder", "Folders cannot be added to this desk."},
    {"toast_cannot_add_widget", "This widget cannot be added to this desk."},
    {"toast_out_of_space", "There is no more room on this desk."},
    // Also on a desk that takes no app widgets at all: the home gives the same answer for both.
    {"toast_no_room_for_widget", "That widget does not fit on this desk."},
    {"toast_not_installed", "This app is not installed."},
    {"toast_cannot_start", "This app could not be started."},
    {"toast_cannot_uninstall", "This app cannot be uninstalled."},
    {"toast_cannot_open_link", "This link could not be opened."},
    {"toast_not_saved", "Your last change could not be saved."},
    {"toast_disk_full",
     "The disk is full, so your last change could not be saved. Free some space to keep your changes."},
    {"toast_store_in_use",
     "Another program is using the home's store, so changes cannot be saved. They can once it is done."},
};

constexpr std::pair<int, const char*> kQuickMenuTexts[] = {
    {1, "Change icon"},
    {2, "App info"},
    {3, "Uninstall"},
    {4, "Remove"},
};

std::string LookUp(const auto& table, const auto& wanted) {
  for (const auto& [key, text] : table) {
    if (key == wanted) return text;
  }
  return "";
}

}  // namespace

std::string ToastText(int messageID) { return LookUp(kToasts, messageID); }

std::string LocalText(const std::string& key) { return LookUp(kLocalTexts, key); }

std::string QuickMenuText(int captionID) { return LookUp(kQuickMenuTexts, captionID); }

}  // namespace orvanta
