/*
 * Answers the engine's requests for images, text and sound by passing each one on: images to
 * functions that take the file's name at every call, text to Fonts and sound to Speaker. It keeps
 * no results of its own.
 */
#pragma once

#include "backend/Fonts.h"
#include "backend/ImageCodec.h"
#include "backend/Speaker.h"
#include "engine/Media.h"

namespace orvanta {

// The desktop's images, fonts and sound.
class DesktopMedia final : public Media {
 public:
  DesktopMedia(Fonts& fonts, Speaker& speaker) : fonts_(fonts), speaker_(speaker) {}

  std::optional<ImageSize> MeasureImage(const std::string& file) override { return ReadImageSize(file); }
  std::string CheckImage(const std::string& file) override { return FindImageFault(file); }

  FontId FindFont(const std::string& name) override { return fonts_.Find(name); }
  FontMetrics MeasureFont(FontId font) override { return fonts_.Measure(font); }
  float Advance(FontId font, char32_t character) override { return fonts_.Advance(font, character); }
  float Kerning(FontId font, char32_t left, char32_t right) override {
    return fonts_.Kerning(font, left, right);
  }

  int PlaySound(const std::string& file, bool loop) override { return speaker_.Play(file, loop); }
  void StopSound(int voice) override { speaker_.Stop(voice); }

 private:
  // Both are borrowed, so the Fonts and the Speaker must outlive this object.
  Fonts& fonts_;
  Speaker& speaker_;
};

}  // namespace orvanta
