#pragma once

#include <optional>
#include <string>

#include "engine/DrawList.h"

namespace orvanta {

struct ImageSize {
  int width = 0, height = 0;
};

// In ems, both positive.
struct FontMetrics {
  float ascent = 0, descent = 0;
};

// What the engine needs of a backend besides drawing: measures of images and text, and sound.
class Media {
 public:
  virtual ~Media() = default;

  // Reads the header only; nothing when the file is no image.
  virtual std::optional<ImageSize> MeasureImage(const std::string& file) = 0;
  // Reads the whole file, as drawing it would: "" when it can be drawn, else why not (a picture larger than
  // kLargestImageSide cannot).
  virtual std::string CheckImage(const std::string& file) = 0;

  // A family with an optional weight, as in "Roboto:bold". Any name that is not installed, or an empty
  // family, gives the default face.
  virtual FontId FindFont(const std::string& name) = 0;
  virtual FontMetrics MeasureFont(FontId font) = 0;
  // In ems and unhinted, so that text lays out alike at every window scale. A character that the face lacks
  // comes from a fallback face.
  virtual float Advance(FontId font, char32_t character) = 0;
  virtual float Kerning(FontId font, char32_t left, char32_t right) = 0;

  // Answers a voice for StopSound, or -1 when nothing plays.
  virtual int PlaySound(const std::string& file, bool loop) = 0;
  virtual void StopSound(int voice) = 0;
};

}  // namespace orvanta
