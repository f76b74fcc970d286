/*
 * Carries what the host tells the home: plain signals go out through one call of the home's, those
 * with a text or a list of IDs through another. Connect has to come before any of them, as Home
 * throws until then. Toasts need no home and go to the screen.
 */
#include "host/HostContext.h"

#include "host/screens/Texts.h"

namespace orvanta {

HostContext::HostContext(Engine& engine, const std::string& profileFolder, Mailbox::Task wake)
    : engine(engine), profile(profileFolder), mailbox(std::move(wake)), screen(engine) {}

HostCallbacks& HostContext::Home() const {
  if (!home_) throw std::logic_error("the home has not been started");
  return *home_;
}

void HostContext::Signal(int signal) { Home().Android_OnAgentChanged(signal); }

void HostContext::Signal(int signal, const std::vector<std::string>& ids) {
  // The count goes first, so the IDs "a" and "b" are sent as "2", "a" and "b" with tabs between.
  if (!ids.empty()) Signal(signal, std::to_string(ids.size()) + "\t" + JoinWithTabs(ids));
}

void HostContext::Signal(int signal, const std::string& text) {
  Home().Android_OnAgentChangedWithString(signal, text);
}

void HostContext::Toast(const std::string& key) { screen.ShowToast(LocalText(key)); }

std::string JoinWithTabs(const std::vector<std::string>& fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "" : "\t") + field;
  return text;
}

}  // namespace orvanta
