#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FuzzTargets.h"

namespace orvanta {
namespace {

class Replay : public testing::TestWithParam<FuzzTarget> {};

// cases/TARGET holds seeds, and inputs that once crashed, hung or took all memory; those would again.
TEST_P(Replay, SurvivesItsCases) {
  CutOffFromOutside();
  int count = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(CASES_FOLDER "/") + GetParam().name)) {
    std::fprintf(stderr, "%s\n", entry.path().c_str());  // a crash leaves no other trace of the case
    std::ifstream file(entry.path(), std::ios::binary);
    EXPECT_NO_THROW(GetParam().run(std::string(std::istreambuf_iterator<char>(file), {})));
    ++count;
  }
  EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace orvanta
