#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/Additions.h"
#include "host/Apps.h"
#include "host/Settings.h"

namespace orvanta {

// What the host's menus and dialogs offer, and what each choice does. A PromptView draws them.
class Menus {
 public:
  Menus(HostContext& context, Settings& settings, Apps& apps, Additions& additions)
      : context_(context), settings_(settings), apps_(apps), additions_(additions) {}

  // The option menu follows what the home shows.
  void SetGroup(int group) { group_ = group; }
  bool IsHomeGroup() const;
  void OpenOptionMenu();
  // A command of the launcher's menu. The sort order is the host's to remember.
  void SendCommand(int command);
  void OpenAddMenu();

  void OpenRename(const std::string& folderID);
  void OpenLiveFolder(const std::string& folderID);
  void OpenIconChoice(const std::string& ref);
  void OpenAppInfo(const std::string& id);
  void OpenUninstall(const std::string& id);
  void OpenTaskList();

 private:
  using Action = std::function<void()>;

  void OpenThemes();
  void OpenSettings();
  void OpenOption(const OptionInfo& option);
  void OpenAddPage(std::string title, std::vector<Choice> choices);
  std::vector<Choice> LiveFolderChoices();
  std::vector<Choice> ShortcutChoices();
  std::vector<Choice> WidgetChoices();
  Choice AppChoice(const std::string& id, Action action);

  HostContext& context_;
  Settings& settings_;
  Apps& apps_;
  Additions& additions_;
  int group_ = 0;
};

}  // namespace orvanta
