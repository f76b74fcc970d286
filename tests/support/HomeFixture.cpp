/*
 * Puts a session with host and home on top of the engine fixture. Reopen builds the session from
 * the options, StartHome starts it, and the helpers that signal or set options then let the home
 * settle. AfterStep finishes the session's step after each frame and input, which is how the host
 * gets its turn.
 */
#include "support/HomeFixture.h"

#include "session/Classes.h"

namespace orvanta {

void PrintTo(const HostRequest& request, std::ostream* out) {
  *out << request.function;
  for (const HostRequest::Argument& argument : request.arguments) {
    std::visit([&](const auto& value) { *out << ' ' << value; }, argument);
  }
}

HomeFixture::HomeFixture() {
  RegisterClasses(engine);
  Reopen();
}

// A sleeping engine gets no frame from the base's Settle, and so no AfterStep either; the host's
// pending work must therefore be finished first.
void HomeFixture::Settle() {
  AfterStep();
  EngineFixture::Settle();
}

void HomeFixture::StartHome(const std::string& theme) {
  if (!theme.empty()) {
    // A failed assertion leaves only this function: the home stays unstarted, but the test goes
    // on.
    ASSERT_TRUE(host().settings.StoreTheme(theme)) << "no theme " << theme;
  }
  session_->Start();
  Settle();
}

// emplace destroys the old session before it makes the new one.
void HomeFixture::Reopen() { session_.emplace(engine, options); }

void HomeFixture::KeepProfileOnDisk() {
  options.profileFolder = files.path() + "/profile";
  Reopen();
}

std::string HomeFixture::PutOnDesk(int storeIndex, int column, int row, int type, const std::string& ref) {
  return profile().items.AddToDesk(storeIndex, column, row, type, ref);
}

std::vector<std::string> HomeFixture::Refs(Store store, const std::string& container) {
  std::vector<std::string> refs;
  for (const StoredItem& item : profile().items.List(store, container)) refs.push_back(item.ref);
  return refs;
}

void HomeFixture::Signal(int signal) {
  host().context.Signal(signal);
  Settle();
}

void HomeFixture::Signal(int signal, const std::string& list) {
  host().context.Signal(signal, list);
  Settle();
}

void HomeFixture::SetOption(const std::string& key, const std::string& value) {
  host().settings.Set(key, value);
  Settle();
}

void HomeFixture::PressKey(int key) {
  if (!host().HandleKey(key)) return EngineFixture::PressKey(key);
  AfterStep();
  RunFrames();
}

// Take hands over every request, so those of other functions are dropped here and a later call
// won't find them.
std::vector<HostRequest> HomeFixture::TakeRequests(const std::string& function) {
  std::vector<HostRequest> requests = host().requests.Take();
  std::erase_if(requests, [&](const HostRequest& request) {
    return !function.empty() && request.function != function;
  });
  return requests;
}

void HomeFixture::AfterStep() {
  if (session_) session_->FinishStep();
}

}  // namespace orvanta
