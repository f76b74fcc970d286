// ORVANTA_MONKEY_SEED is the first seed, ORVANTA_MONKEY_ROUNDS how many seeds are played, each on a new home
// and beginning with the next theme, and ORVANTA_MONKEY_EVENTS the length of a round. ORVANTA_MONKEY_TRACE
// prints each event before it happens.
#include <cstdlib>

#include "monkey/Monkey.h"

namespace orvanta {
namespace {

int Setting(const char* name, int unset) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : unset;
}

auto Seeds() {
  const int first = Setting("ORVANTA_MONKEY_SEED", 1);
  return testing::Range(first, first + Setting("ORVANTA_MONKEY_ROUNDS", 5));
}

class MonkeyTest : public Monkey, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, BreaksNothingAndLosesNothing) { Play(GetParam(), Setting("ORVANTA_MONKEY_EVENTS", 1000)); }

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, Seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace orvanta
