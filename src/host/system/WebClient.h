#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "host/system/Mailbox.h"

namespace orvanta {

// Whether the address begins with http:// or https://, the only kinds that the host fetches or opens.
bool StartsWithWebScheme(const std::string& address);

struct WebAnswer {
  bool success = false;
  std::string body;  // in code page 949
};

// Fetches pages on other threads, within limits of time and size.
class WebClient {
 public:
  explicit WebClient(Mailbox& mailbox) : mailbox_(mailbox) {}
  // Gives up what is still under way.
  ~WebClient();

  // `done` comes through the mailbox, also for an address that is refused.
  void Fetch(const std::string& address, std::function<void(const WebAnswer&)> done);
  // Some answer has not reached the mailbox yet.
  bool IsBusy();

 private:
  Mailbox& mailbox_;
  std::atomic<bool> closing_ = false;
  std::vector<std::future<void>> transfers_;
};

}  // namespace orvanta
