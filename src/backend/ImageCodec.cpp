/*
 * Finds the size of image files, decodes them into premultiplied bitmaps through gdk-pixbuf and
 * saves bitmaps as PNG. DecodeImage gets its pixels from Load, which delivers exactly the size
 * asked for or throws. FindImageFault takes the same path with a small size and turns the
 * exception into a text. The C library's objects are held in Owned, so they are freed when
 * something throws, too.
 */
#include "backend/ImageCodec.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "backend/Owned.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace orvanta {
namespace {

using Pixbuf = Owned<GdkPixbuf, g_object_unref>;

[[noreturn]] void Fail(GError* reason) {
  // Takes over the error; the exception copies its message before the error is freed. A null
  // reason is how a failed scaling arrives, since that reports no GError.
  const Owned<GError, g_error_free> error(reason);
  throw std::runtime_error(error ? error->message : "out of memory");
}

// Nearly every image is a PNG, whose size lies at a fixed place; that spares a decoder for each icon of a
// list.
std::optional<ImageSize> ReadPngSize(const std::string& file) {
  // Signature, chunk length and chunk name make 16 bytes, so width and height follow at offset 16
  // without padding. The array's closing zero is no part of the file, hence the - 1.
  constexpr char kStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
  struct {
    char start[sizeof kStart - 1];
    gint32 width, height;
  } header;
  const Owned<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rb"));
  if (!stream || std::fread(&header, sizeof header, 1, stream.get()) != 1) return std::nullopt;
  if (std::memcmp(header.start, kStart, sizeof header.start) != 0) return std::nullopt;
  // PNG stores big-endian numbers. One of 2^31 or more turns negative here, and ReadImageSize
  // refuses it.
  return ImageSize{GINT32_FROM_BE(header.width), GINT32_FROM_BE(header.height)};
}

// The JPEG reader fills in what is missing with grey and says nothing.
bool IsCutOffJpeg(const std::string& file) {
  const Owned<GMappedFile, g_mapped_file_unref> mapped(g_mapped_file_new(file.c_str(), false, nullptr));
  // A file that cannot be mapped does not count as cut off; the decoder then reports the real
  // reason.
  if (!mapped) return false;
  std::string_view bytes(g_mapped_file_get_contents(mapped.get()), g_mapped_file_get_length(mapped.get()));
  if (!bytes.starts_with("\xFF\xD8")) return false;
  // The segments in front may hold a thumbnail, which has an end mark of its own.
  bytes.remove_prefix(2);
  // Skips the segments marked E0 to EF. A length counts its own two bytes but not the marker: FF
  // E1 00 10 gives 16, so 18 bytes go. The minimum keeps a false length from running past the end.
  while (bytes.size() >= 4 && bytes[0] == '\xFF' && (bytes[1] & 0xF0) == 0xE0) {
    const std::size_t length = static_cast<guint8>(bytes[2]) << 8 | static_cast<guint8>(bytes[3]);
    bytes.remove_prefix(std::min(2 + length, bytes.size()));
  }
  return bytes.rfind("\xFF\xD9") == bytes.npos;
}

Pixbuf Load(const std::string& file, ImageSize size) {
  const bool isPng = ReadPngSize(file).has_value();
  if (!isPng && IsCutOffJpeg(file)) throw std::runtime_error("it is cut off");
  GError* error = nullptr;
  // A PNG is read whole and scaled afterwards: the scaling reader takes a cut-off one for good.
  Pixbuf pixbuf(
      isPng ? gdk_pixbuf_new_from_file(file.c_str(), &error)
            : gdk_pixbuf_new_from_file_at_scale(file.c_str(), size.width, size.height, false, &error));
  // A PNG arrives here in its full size. DecodeImage walks the rows by the size asked for, so any
  // other size has to be scaled first.
  if (pixbuf && (gdk_pixbuf_get_width(pixbuf.get()) != size.width ||
                 gdk_pixbuf_get_height(pixbuf.get()) != size.height)) {
    pixbuf.reset(gdk_pixbuf_scale_simple(pixbuf.get(), size.width, size.height, GDK_INTERP_TILES));
  }
  if (!pixbuf) Fail(error);
  return pixbuf;
}

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. A full channel
// becomes the alpha itself, so no result exceeds it.
std::uint8_t Premultiply(unsigned channel, unsigned alpha) { return (channel * alpha + 127) / 255; }

}  // namespace

std::optional<ImageSize> ReadImageSize(const std::string& file) {
  // Opening a named pipe would wait for a writer, so only regular files go further.
  if (!g_file_test(file.c_str(), G_FILE_TEST_IS_REGULAR)) return std::nullopt;
  ImageSize size = ReadPngSize(file).value_or(ImageSize{});
  if (size.width == 0) gdk_pixbuf_get_file_info(file.c_str(), &size.width, &size.height);
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

bool IsVectorImage(const std::string& file) { return file.ends_with(".svg") || file.ends_with(".svgz"); }

std::string FindImageFault(const std::string& file) {
  const std::optional<ImageSize> size = ReadImageSize(file);
  if (!size) return "it is not an image";
  if (std::string fault = FindImageSizeFault(size->width, size->height); !fault.empty()) return fault;
  try {
    // A small copy reads the file to its end as a large one does.
    DecodeImage(file, {std::min(size->width, 16), std::min(size->height, 16)});
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

Bitmap DecodeImage(const std::string& file, ImageSize size) {
  const Pixbuf pixbuf = Load(file, size);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
  Bitmap bitmap(size.width, size.height);
  bitmap.opaque = true;
  Pixel* to = bitmap.pixels.data();
  for (int y = 0; y < size.height; ++y) {
    // Rows may be padded at their end, so each start is computed from the rowstride and not
    // carried over from the row before.
    const guint8* from = gdk_pixbuf_read_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int x = 0; x < size.width; ++x, from += channels) {
      const std::uint8_t alpha = channels == 4 ? from[3] : 255;
      if (alpha == 255) {
        *to++ = {from[2], from[1], from[0], alpha};
      } else {
        *to++ = {Premultiply(from[2], alpha), Premultiply(from[1], alpha), Premultiply(from[0], alpha),
                 alpha};
        bitmap.opaque = false;
      }
    }
  }
  return bitmap;
}

void SavePng(const Bitmap& opaqueBitmap, const std::string& file) {
  std::vector<guint8> rgb;
  rgb.reserve(opaqueBitmap.pixels.size() * 3);
  for (const Pixel pixel : opaqueBitmap.pixels) {
    rgb.push_back(pixel.r);
    rgb.push_back(pixel.g);
    rgb.push_back(pixel.b);
  }
  // The pixbuf borrows the bytes of rgb and frees nothing, so rgb must outlive it. Rows are
  // packed, three bytes to a pixel; alpha is dropped.
  const Pixbuf pixbuf(gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, false, 8, opaqueBitmap.width,
                                               opaqueBitmap.height, opaqueBitmap.width * 3, nullptr,
                                               nullptr));
  GError* error = nullptr;
  if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, nullptr)) Fail(error);
}

}  // namespace orvanta
