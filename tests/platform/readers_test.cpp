/*
 * Feeds damaged and genuine asset files to the readers and checks what they log. The first test
 * makes six damaged forms of each of four files and expects a failed load with one log line. The
 * second loads the installed pictures, fonts and sounds and expects no line at all.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <random>

#include "machine.h"

namespace platform {
namespace {

using engine::assets;

// Leaves the bytes before `first` in place, which must not lie past the end. The fixed seed gives
// the same damage on each run with the same library.
std::string scrambledFrom(std::size_t first, std::string bytes) {
  std::shuffle(bytes.begin() + first, bytes.end(), std::mt19937(1));
  return bytes;
}

TEST(Readers, ABadFileGivesOneLineThatNamesIt) {
  const std::map<std::string, std::function<bool(const std::string&)>> readers{
      {"play_button.png", [](const auto& name) { return !!assets().picture(name); }},
      {"arial.ttf", [](const auto& name) { return !!assets().font(name, 30); }},
      {"cheer.mp3", [](const auto& name) { return !!assets().sound(name); }},
      {"background_new_baby.mp3", [](const auto& name) { return !!assets().startMusic(name, 1); }}};
  // Declared before the machine, so that the folder outlives it. The damaged files are written
  // here later, just before each is loaded.
  ScratchFolder folder;
  Machine machine(folder.path);

  for (const auto& [original, loads] : readers) {
    const std::string whole = gameAsset(original);
    // `nullopt` means that no file is written. `scrambled-body-` keeps the first 600 bytes, so the
    // file still begins like a genuine one.
    const std::map<std::string, std::optional<std::string>> damages{{"missing-", std::nullopt},
                                                                    {"empty-", ""},
                                                                    {"stub-", whole.substr(0, 7)},
                                                                    {"half-", whole.substr(0, whole.size() / 2)},
                                                                    {"scrambled-", scrambledFrom(0, whole)},
                                                                    {"scrambled-body-", scrambledFrom(600, whole)}};
    for (const auto& [damage, bytes] : damages) {
      const std::string name = damage + original;
      if (bytes) std::ofstream(folder.path / name, std::ios::binary) << *bytes;
      // The second load runs only if the first has failed, so a bad file is tried twice and must
      // still give a single line.
      EXPECT_FALSE(loads(name) || loads(name)) << name;
      // Taking the lines out empties the log for the next damage.
      EXPECT_THAT(std::exchange(machine.log.lines, {}), testing::ElementsAre(testing::StartsWith(name + ": "))) << name;
    }
  }
}

TEST(Readers, TakeEveryPictureFontAndSoundOfTheGame) {
  Machine machine;
  for (const auto& entry : std::filesystem::directory_iterator(installedAssets())) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() == ".png") assets().picture(file.filename());
    if (file.extension() == ".ttf") assets().font(file.filename(), 30);
    if (file.extension() == ".mp3") assets().sound(file.filename());
    assets().releaseUnused();
  }
  // The results of the loads are ignored above, since a file that cannot be read shows up as a
  // line here.
  EXPECT_THAT(machine.log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
