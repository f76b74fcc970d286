#include "toolkit/ActionRule.h"

#include "home/Util.h"

namespace orvanta {
namespace {

enum Field {
  ACTION_LAYER,
  ACTION_EVENT,
  ACTION_ANIMATION,
  ACTION_SOUND,
  ACTION_INIT,
  ACTION_STOP,
  ACTION_ARG1
};

}  // namespace

std::vector<ActionRule> ParseActions(std::string_view text) {
  std::vector<ActionRule> rules;
  for (const std::string& rule : Util::SplitString(text, "|")) {
    const std::vector<std::string> fields = Util::SplitStringWithComma(rule);
    const auto field = [&](std::size_t at) {
      return at < fields.size() && fields[at] != "-" ? fields[at] : "";
    };
    rules.push_back({field(ACTION_LAYER), field(ACTION_EVENT), field(ACTION_ANIMATION), field(ACTION_SOUND),
                     field(ACTION_INIT), field(ACTION_STOP), field(ACTION_ARG1)});
  }
  return rules;
}

}  // namespace orvanta
