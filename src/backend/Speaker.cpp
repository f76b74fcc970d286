/*
 * Plays sound files through SDL_mixer. Play opens the device when needed, fetches the decoded file
 * from the device's cache or loads it, and ties a new voice number to the channel that plays it;
 * Stop looks the channel up by that number. If the device cannot be opened, the speaker stays
 * muted from then on. CloseIfSilent drops the device and its cache together, so a later Play loads
 * its file again.
 */
#include "backend/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <stdexcept>

#include "backend/Owned.h"
#include "backend/SdlSubsystem.h"
#include "backend/Smaf.h"
#include "engine/SharedLibrary.h"

namespace orvanta {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 512;
constexpr Sint64 kLargestFile = 4 << 20;

struct Mixer {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  ORVANTA_IMPORT(library, Mix_OpenAudio);
  ORVANTA_IMPORT(library, Mix_CloseAudio);
  ORVANTA_IMPORT(library, Mix_Quit);
  ORVANTA_IMPORT(library, Mix_LoadWAV_RW);
  ORVANTA_IMPORT(library, Mix_FreeChunk);
  ORVANTA_IMPORT(library, Mix_PlayChannel);
  ORVANTA_IMPORT(library, Mix_HaltChannel);
  ORVANTA_IMPORT(library, Mix_Playing);
};

using Chunk = std::shared_ptr<Mix_Chunk>;

std::string ReadSoundFile(const std::string& file) {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
  // SDL_RWsize is negative on failure, which the next check catches along with empty files.
  const Sint64 size = stream ? SDL_RWsize(stream.get()) : 0;
  if (size <= 0 || size > kLargestFile) return "";
  std::string bytes(size, '\0');
  // A short read must not leave a tail of zeros.
  bytes.resize(SDL_RWread(stream.get(), bytes.data(), 1, bytes.size()));
  return bytes;
}

// As a WAV file, which the mixer converts to whatever the device takes.
std::string ToWav(const Sound& sound) {
  const std::size_t size = 2 * sound.samples.size();
  std::string wav;
  const auto put = [&](std::size_t value, int bytes) {
    // WAV numbers are stored low byte first.
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> 8 * i);
  };
  wav += "RIFF";
  // What follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data header,
  // then the samples. 1000 samples give 2036.
  put(36 + size, 4);
  wav += "WAVEfmt ";
  put(16, 4);  // the size of the format
  put(1, 2);   // PCM
  put(1, 2);   // channels
  put(sound.sampleRate, 4);
  put(2 * sound.sampleRate, 4);
  put(2, 2);   // bytes in a sample
  put(16, 2);  // and bits
  wav += "data";
  put(size, 4);
  for (const std::int16_t sample : sound.samples) put(static_cast<std::uint16_t>(sample), 2);
  return wav;
}

Chunk Load(const Mixer& mixer, const std::string& file) {
  std::string bytes = ReadSoundFile(file);
  // Bytes that are not SMAF pass unchanged to the mixer, which tells their format itself.
  if (const std::optional<Sound> sound = DecodeSmaf(bytes)) bytes = ToWav(*sound);
  if (bytes.empty()) return nullptr;
  // The stream reads straight from bytes, which lives until the load is done; true has the mixer
  // close the stream.
  return Chunk(mixer.Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true),
               mixer.Mix_FreeChunk);
}

}  // namespace

// Mixer is the base so that its functions are there before audio starts and remain until it has
// stopped.
class Speaker::Device : public Mixer {
 public:
  Device() {
    // Asked to open what is not there, ALSA fills the log.
    if (SDL_GetNumAudioDevices(false) == 0) throw std::runtime_error("there is no audio device");
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0)
      throw std::runtime_error(Mix_GetError());
    // Voices count from 0, so -1 marks a channel that has played nothing yet.
    voices.fill(-1);
  }
  ~Device() {
    // Chunks are freed by the mixer's own function, so they go while it is still open.
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  SdlSubsystem audio{SDL_INIT_AUDIO};
  std::map<std::string, Chunk> chunks;  // null for a file that is no sound
  // By channel. Channels are reused and voices are not, so stopping a sound that has ended stops no other.
  std::array<int, MIX_CHANNELS> voices;
};

Speaker::Speaker(bool muted, Logger log) : muted_(muted), log_(std::move(log)) {}
Speaker::~Speaker() = default;

int Speaker::Play(const std::string& file, bool loop) {
  if (muted_) return -1;
  try {
    if (!device_) device_ = std::make_unique<Device>();
  } catch (const std::runtime_error& error) {
    log_.Print(Format("Sound is off: %s", error.what()));
    muted_ = true;
    return -1;
  }

  // A failed load leaves its null entry behind, so the file is neither read nor reported again
  // while this device lives.
  const auto [known, isNew] = device_->chunks.try_emplace(file);
  Chunk& chunk = known->second;
  if (isNew) chunk = Load(*device_, file);
  if (isNew && !chunk) log_.Print(Format("Error: cannot decode the sound %s", file.c_str()));
  // The first -1 asks for any free channel, and the last argument repeats for ever with -1 or not
  // at all with 0. When no channel is free, the answer is -1.
  const int channel = chunk ? device_->Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0) : -1;
  if (channel < 0) return -1;
  // Overwrites the channel's former voice. The counter belongs to the speaker, so reopening the
  // device does not hand out old numbers again.
  return device_->voices.at(channel) = nextVoice_++;
}

void Speaker::Stop(int voice) {
  for (int channel = 0; device_ && channel < MIX_CHANNELS; ++channel) {
    if (device_->voices[channel] == voice) device_->Mix_HaltChannel(channel);
  }
}

void Speaker::CloseIfSilent() {
  // With -1, Mix_Playing counts the busy channels.
  if (device_ && device_->Mix_Playing(-1) == 0) device_.reset();
}

}  // namespace orvanta
