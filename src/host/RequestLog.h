#pragma once

#include <deque>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace orvanta {

// A call by which the home asked the host to do something. Texts are UTF-8.
struct HostRequest {
  using Argument = std::variant<int, std::string>;

  std::string function;
  std::vector<Argument> arguments;

  bool operator==(const HostRequest&) const = default;
};

// The latest requests, for scripts and tests to look at.
class RequestLog {
 public:
  void Add(std::string function, std::vector<HostRequest::Argument> arguments = {}) {
    if (requests_.size() == kLimit) requests_.pop_front();
    requests_.push_back({std::move(function), std::move(arguments)});
  }

  // Those since the last call, oldest first.
  std::vector<HostRequest> Take() {
    const std::deque<HostRequest> taken = std::exchange(requests_, {});
    return {taken.begin(), taken.end()};
  }

 private:
  // In a window nobody ever takes them.
  static constexpr std::size_t kLimit = 10000;

  std::deque<HostRequest> requests_;
};

}  // namespace orvanta
