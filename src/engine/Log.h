#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orvanta {

// printf into a string. The format is always a literal: outside text goes in as an argument.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The engine's log. A failure's line begins with "Error: " or "Warning: "; any other line is a trace.
class Logger {
 public:
  using Sink = std::function<void(const std::string& line)>;

  // Takes code page 949 or UTF-8; the sink gets one line of UTF-8 without control characters but tabs.
  void Print(std::string_view text) const;
  // Without a sink, lines go to standard error.
  void SetSink(Sink sink) { sink_ = std::move(sink); }

 private:
  Sink sink_;
};

}  // namespace orvanta
