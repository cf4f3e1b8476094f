/*
 * Stands in for files, sound and drawing, so that the game runs without a screen or speakers and
 * tests can ask what happened. The mixer's `playing` list is the shared state: each voice owns one
 * entry, changes it, and erases it when destroyed, while `advance` alone makes time pass. Pictures
 * and letters are textures that have a size and no pixels.
 */
#include "support/recorders.h"

#include <filesystem>
#include <fstream>

#include "engine/draw_list.h"

namespace support {
namespace {

struct NamedSound final : Sound {
  explicit NamedSound(std::string file) : name(std::move(file)) {}
  std::string name;
};

// Holds an iterator into the mixer's list, which stays valid while other voices come and go
// because it is a `std::list`. The mixer must outlive its voices, as the destructor erases from
// that list.
class RecordedVoice final : public Voice {
 public:
  using Playing = RecordingMixer::Playing;

  RecordedVoice(std::list<Playing>& list, Playing playing)
      : all(list), own(all.insert(all.end(), std::move(playing))) {}
  ~RecordedVoice() override { all.erase(own); }

  void setPaused(bool paused) override { own->paused = paused; }
  void setVolume(double volume) override { own->volume = volume; }
  // Looped voices do not run down, so for them this stays false.
  bool finished() const override { return own->secondsLeft <= 0; }

 private:
  std::list<Playing>& all;
  std::list<Playing>::iterator own;
};

class BlankTexture final : public Texture {
 public:
  explicit BlankTexture(Size size) : extent(size) {}
  Size size() const override { return extent; }

 private:
  Size extent;
};

class BlockFont final : public Font {
 public:
  // A space is as wide as a letter but has no texture.
  explicit BlockFont(double size)
      : letter{std::make_shared<BlankTexture>(Size{size / 2, size}), {}, size / 2}, blank{nullptr, {}, size / 2} {}
  double lineHeight() const override { return letter.texture->size().height; }
  const Glyph& glyph(char character) override { return character == ' ' ? blank : letter; }

 private:
  Glyph letter;
  Glyph blank;
};

}  // namespace

File TestFiles::read(const std::string& name) {
  // Counts failed reads too.
  ++timesRead;
  if (const auto own = replaced.find(name); own != replaced.end()) {
    if (!own->second) throw AssetError("there is no such file");
    return {name, *own->second};
  }
  std::ifstream file(std::filesystem::path(TEVROLIN_ASSETS) / name, std::ios::binary | std::ios::ate);
  if (!file) throw AssetError("there is no such file");
  // The file was opened at its end, so the position is its length.
  std::string bytes(file.tellg(), '\0');
  file.seekg(0).read(bytes.data(), std::ssize(bytes));
  return {name, std::move(bytes)};
}

std::shared_ptr<Sound> RecordingMixer::decodeSound(const File& file) {
  return std::make_shared<NamedSound>(file.name);
}

std::unique_ptr<Voice> RecordingMixer::play(std::shared_ptr<Sound> sound, bool looped, double volume) {
  // The cast holds only for sounds that came from this class's `decodeSound`.
  const std::string& name = static_cast<NamedSound&>(*sound).name;
  // Starts outlast their voices, so `heard` still lists effects that have ended. Music is not
  // entered here.
  starts.push_back({name, now});
  return std::make_unique<RecordedVoice>(playing, Playing{name, looped, volume});
}

std::unique_ptr<Voice> RecordingMixer::playMusic(File file, double volume) {
  return std::make_unique<RecordedVoice>(playing, Playing{file.name, true, volume, true});
}

void RecordingMixer::advance(double seconds) {
  now += seconds;
  for (Playing& voice : playing) {
    // A paused effect keeps the time it has left. One that plays through two steps of 0.6 seconds
    // ends at -0.2 and counts as finished.
    if (!voice.looped && !voice.paused) voice.secondsLeft -= seconds;
  }
}

Names RecordingMixer::heard() const {
  Names names;
  for (const Start& start : starts) names.push_back(start.name);
  return names;
}

Names RecordingMixer::loops() const {
  Names names;
  for (const Playing& voice : playing) {
    if (voice.looped && !voice.music) names.push_back(voice.name);
  }
  return names;
}

Names RecordingMixer::sounding() const {
  Names names;
  for (const Playing& voice : playing) {
    if (!voice.paused && voice.secondsLeft > 0) names.push_back(voice.name);
  }
  return names;
}

// Reads the size straight from the PNG header, where width and height are big-endian numbers of
// four bytes at 16 and 20. Only the low two bytes of each are used, enough for sides up to 65535:
// bytes 3 and 0 give 768. The last byte read is number 23, hence the least length of 24.
std::shared_ptr<Texture> HeadlessGraphics::decodePicture(const File& file) {
  if (file.bytes.size() < 24 || file.bytes.substr(1, 3) != "PNG") throw AssetError("it is not a PNG");
  const auto length = [&](std::size_t at) {
    return std::uint8_t(file.bytes[at]) * 256. + std::uint8_t(file.bytes[at + 1]);
  };
  return makeCanvas({length(18), length(22)});
}

std::shared_ptr<Font> HeadlessGraphics::openFont(File, int pixelSize) {
  return std::make_shared<BlockFont>(pixelSize);
}

std::shared_ptr<Texture> HeadlessGraphics::makeCanvas(Size size) {
  return std::make_shared<BlankTexture>(size);
}

void HeadlessGraphics::paint(std::shared_ptr<Texture>, std::shared_ptr<Texture>, DrawList list) {
  for (const Batch& batch : list.batches()) {
    std::vector<Point>& middles = painted.emplace_back();
    for (std::size_t index = batch.first; index < batch.first + batch.count; ++index) {
      const Quad& quad = list.quads()[index];
      // Corners 0 and 2 lie opposite each other, so halfway between them is the quad's middle.
      middles.push_back(lerp({quad[0].x, quad[0].y}, {quad[2].x, quad[2].y}, 0.5));
    }
  }
}

}  // namespace support
