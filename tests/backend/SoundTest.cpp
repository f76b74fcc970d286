/*
 * Checks the decoding of SMAF sounds and how long Speaker holds the audio device. The decoder gets
 * bytes made by hand, the built click, and damaged copies of it. The speaker runs on a driver
 * named in SDL's environment variable, and its log lines are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "backend/Smaf.h"
#include "backend/Speaker.h"

namespace orvanta {
namespace {

using namespace std::string_literals;

constexpr char kClick[] = BUILT_ASSETS "/shared/widgets/sounds/Button_press.mmf";

std::string ReadClick() {
  std::ifstream file(kClick, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Smaf, DecodesAdpcmLowHalfFirst) {
  const auto sound =
      DecodeSmaf("MMMD\0\0\0\x18"s + "ATR\0\0\0\0\x10"s + "\0\0\x11\0\2\2"s + "Awa\1\0\0\0\2\x07\x9F"s);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->sampleRate, 8000);
  EXPECT_EQ(sound->samples, (std::vector<std::int16_t>{238, 276, -235, -480}));
}

TEST(Smaf, TheBuiltClickIsShortLoudAndDiesAway) {
  const auto sound = DecodeSmaf(ReadClick());
  ASSERT_TRUE(sound);
  EXPECT_NEAR(1000. * sound->samples.size() / sound->sampleRate, 70, 1);
  EXPECT_GT(*std::max_element(sound->samples.begin(), sound->samples.end()), 10000);
  EXPECT_LT(std::abs(sound->samples.back()), 100);
}

TEST(Smaf, SurvivesEveryCutAndEveryBadByte) {
  const std::string click = ReadClick();
  for (std::size_t i = 0; i < click.size(); ++i) {
    EXPECT_FALSE(DecodeSmaf(click.substr(0, i))) << i;
    for (const char byte : {'\0', '\x1F', '\xFF'}) {
      std::string damaged = click;
      damaged[i] = byte;
      if (const auto sound = DecodeSmaf(damaged)) {
        // One byte holds two samples of four bits, so a damaged length must not yield more than
        // this.
        EXPECT_LE(sound->samples.size(), 2 * click.size());
      }
    }
  }
}

class SpeakerTest : public testing::Test {
 protected:
  Speaker With(const char* driver) {
    // The variable must be set before the speaker opens its device, because SDL reads it then.
    setenv("SDL_AUDIODRIVER", driver, true);
    Logger log;
    log.SetSink([this](const std::string& line) { logged.push_back(line); });
    return Speaker(false, log);
  }

  std::vector<std::string> logged;
};

TEST_F(SpeakerTest, KeepsTheDeviceOnlyWhileSomethingPlays) {
  Speaker speaker = With("dummy");
  EXPECT_FALSE(speaker.IsOpen());
  const int first = speaker.Play(kClick, true);
  speaker.Stop(first);
  const int second = speaker.Play(kClick, true);
  // Stopping the same id again must not touch the sound that was started after it.
  speaker.Stop(first);
  speaker.CloseIfSilent();
  EXPECT_TRUE(speaker.IsOpen());

  EXPECT_EQ(speaker.Play(__FILE__, false), -1);
  EXPECT_EQ(logged.size(), 1u);
  speaker.Stop(second);
  speaker.CloseIfSilent();
  EXPECT_FALSE(speaker.IsOpen());
}

TEST_F(SpeakerTest, IsSilentWithoutADevice) {
  Speaker speaker = With("none");
  EXPECT_EQ(speaker.Play(kClick, false), -1);
  EXPECT_EQ(speaker.Play(kClick, false), -1);
  EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
}  // namespace orvanta
