/*
 * Checks fonts and MP3 files before they are decoded, and throws at the first damage found. A font
 * is checked table by table against the checksums in its directory. An MP3 is stripped of its tags
 * and walked frame by frame to its end. Offsets and lengths read from a file go through `slice`,
 * so a part that is not there becomes an error instead of a read out of bounds.
 */
#include "platform/integrity.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/services.h"

namespace platform {
namespace {

using engine::AssetError;

std::string_view slice(std::string_view bytes, std::size_t offset, std::size_t length) {
  // Subtracting after the first test cannot wrap, as `offset + length` could.
  if (offset > bytes.size() || length > bytes.size() - offset) throw AssetError("the file is cut short");
  return bytes.substr(offset, length);
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length = 4, int bitsPerByte = 8) {
  std::uint32_t number = 0;
  // With seven bits a byte, as in ID3 sizes, the bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257.
  for (const unsigned char byte : slice(bytes, offset, length)) number = number << bitsPerByte | byte;
  return number;
}

std::uint32_t sumOfWords(std::string_view table) {
  std::uint32_t sum = 0;
  // Shifts run 24, 16, 8, 0, so a last word that is incomplete counts as if padded with zeros. The
  // sum is meant to wrap.
  for (std::size_t at = 0; at < table.size(); ++at) sum += std::uint32_t{std::uint8_t(table[at])} << (24 - at % 4 * 8);
  return sum;
}

std::string_view withoutTags(std::string_view mp3) {
  constexpr std::size_t kLeadingHeader = 10;
  constexpr std::size_t kTrailingTag = 128;
  // The size in the tag leaves out its own ten-byte header.
  if (mp3.starts_with("ID3")) mp3.remove_prefix(slice(mp3, 0, kLeadingHeader + bigEndian(mp3, 6, 4, 7)).size());
  if (mp3.size() > kTrailingTag && mp3.substr(mp3.size() - kTrailingTag).starts_with("TAG")) {
    mp3.remove_suffix(kTrailingTag);
  }
  return mp3;
}

/// The MPEG layer III frame that the bytes start with.
std::string_view firstFrame(std::string_view mp3) {
  // A 0 in these tables marks a header value that is refused below, before anything is divided by
  // it.
  constexpr std::array kKilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr std::array kLowRateKilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr std::array kRates{44100, 48000, 32000, 0};
  constexpr std::array kRateDivisors{4, 0, 2, 1};

  const std::uint32_t header = bigEndian(mp3, 0);
  const int divisor = kRateDivisors[header >> 19 & 3];
  const int kilobits = (divisor == 1 ? kKilobits : kLowRateKilobits)[header >> 12 & 15];
  const int rate = kRates[header >> 10 & 3];
  if ((header & 0xffe60000) != 0xffe20000 || !divisor || !kilobits || !rate) {
    throw AssetError("the sound is damaged, or is not an MP3");
  }
  const int samples = divisor == 1 ? 1152 : 576;
  // At 128 kilobits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with the padding
  // bit set.
  return slice(mp3, 0, samples / 8 * kilobits * 1000 / (rate / divisor) + (header >> 9 & 1));
}

/// An encoder may put the count of the frames that follow into a silent first one. 0 if it has not.
std::uint32_t announcedFrames(std::string_view frame) {
  const std::string_view start = frame.substr(0, 42);
  // A mark that is absent gives `npos`, the largest value, so the smaller one is the mark that was
  // found.
  const std::size_t mark = std::min(start.find("Xing"), start.find("Info"));
  const bool counted = mark != std::string_view::npos && (bigEndian(frame, mark + 4) & 1);
  return counted ? bigEndian(frame, mark + 8) : 0;
}

}  // namespace

void checkFont(std::string_view bytes) {
  if (bigEndian(bytes, 0) != 0x10000 && !bytes.starts_with("OTTO")) throw AssetError("not a font");
  for (std::size_t index = 0; index < bigEndian(bytes, 4, 2); ++index) {
    // Entries of 16 bytes follow a 12-byte header, so entry 2 starts at 44. Its checksum, offset
    // and length are at 4, 8 and 12.
    const std::string_view entry = slice(bytes, 12 + 16 * index, 16);
    const std::string_view table = slice(bytes, bigEndian(entry, 8), bigEndian(entry, 12));
    // This table holds the whole file's checksum, which its own leaves out.
    const std::uint32_t leftOut = entry.starts_with("head") ? bigEndian(table, 8) : 0;
    // Both sides wrap at 32 bits, so subtracting the word equals summing with zero in its place.
    if (sumOfWords(table) - leftOut != bigEndian(entry, 4)) throw AssetError("the font is damaged");
  }
}

void checkMp3(std::string_view bytes) {
  std::string_view rest = withoutTags(bytes);
  const std::uint32_t announced = announcedFrames(firstFrame(rest));
  std::uint32_t frames = 0;
  // An accepted frame is never empty, so the loop always advances, and stray bytes between frames
  // throw.
  for (; !rest.empty(); ++frames) rest.remove_prefix(firstFrame(rest).size());
  if (frames < announced) throw AssetError("the file is cut short");
}

}  // namespace platform
