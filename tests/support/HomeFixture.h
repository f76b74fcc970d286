#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session/Session.h"
#include "support/EngineFixture.h"

namespace orvanta {

void PrintTo(const HostRequest& request, std::ostream* out);

// The whole real home on the desktop host, with every class registered. Its profile is empty and in memory,
// and its apps are the samples. Fill the profile, start the home and use the finger:
//
//   PutOnDesk(1, 2, 3, ITEM_APP, APP_ID_PHONE);
//   StartHome();
//   Tap(CenterOf(Find("App_com.android.contacts.caller")));
//   EXPECT_EQ(TakeRequests("Android_ExecuteApp").size(), 1u);
class HomeFixture : public EngineFixture {
 protected:
  HomeFixture();

  // Starts the home and lets it settle, with a bundled theme's name or a folder, or "" for the stored theme.
  void StartHome(const std::string& theme = "");
  // Ends the session and makes one from `options` that is not started yet. To keep the profile across it,
  // first call KeepProfileOnDisk, before anything is stored.
  void Reopen();
  void KeepProfileOnDisk();

  DesktopHost& host() { return session_->host; }
  HomeApplication& home() { return session_->home; }
  Profile& profile() { return host().context.profile; }
  Prompts& prompts() { return host().context.prompts; }

  // Straight into the store; the home sees it at its next load. Answers the item's ID.
  std::string PutOnDesk(int storeIndex, int column, int row, int type, const std::string& ref);
  // What the items of a container show, in stored order. A desk's container is its store index, the dock's
  // "".
  std::vector<std::string> Refs(Store store, const std::string& container = "");

  // These reach the running home, and let it settle.
  void Signal(int signal);
  void Signal(int signal, const std::string& list);
  void SetOption(const std::string& key, const std::string& value);
  // As EngineFixture's, but the host sees the key first, as it does in the program.
  void PressKey(int key);
  // As EngineFixture's, but first delivers the answers that the host still owes.
  void Settle();

  // What the home asked of the host since the last call: all of it, or only the calls of one function.
  std::vector<HostRequest> TakeRequests(const std::string& function = "");

  void AfterStep() override;

  HostOptions options{.starterHome = false};

 private:
  std::optional<Session> session_;
};

}  // namespace orvanta
