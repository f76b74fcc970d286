#pragma once

#include <gmock/gmock.h>

#include "support/HomeFixture.h"

namespace orvanta {

// The home with a theme that has no desks and no launcher, so that a test can answer the host in their place.
class HostFixture : public HomeFixture {
 protected:
  using Texts = std::vector<std::string>;

  void StartBareHome() {
    for (const char* part : {"screen", "dockbar", "drawer", "wallpaper"}) {
      files.Write(std::string("bare/") + part + ".qvf",
                  R"(<scene name="bare" size="480 800"><page name="Main"/></scene>)");
    }
    StartHome(files.path() + "/bare");
  }

  template <class E, class F>
  void On(E& event, F handler) {
    event.RegisterEventHandler(home().mainPage, handler);
  }
  HomeApplicationEvents& events() { return home().events; }

  // Picks each label in turn from the open list.
  void Choose(const Texts& labels) {
    for (const std::string& label : labels) ASSERT_TRUE(prompts().Choose(label)) << label;
    Settle();
  }
  std::string PromptTitle() { return prompts().Current() ? prompts().Current()->title : ""; }
  std::string ShownToast() {
    const LayerRef text = Find("HostToastText");
    return text.IsShown() ? text.GetText() : "";
  }
};

}  // namespace orvanta
