// The game and the engine must build for any machine, so they include nothing of SDL, GL or Java, and a level
// reaches the others only through the shell.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
  std::string from;  // relative to src/
  std::string header;
  bool quoted;
};

// Reads plain lines without a preprocessor, so an include inside an inactive `#if` counts too. A
// folder that does not exist throws, so a test cannot pass for want of one.
std::vector<Include> includesUnder(const std::string& folder) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  const fs::path root = SOURCE_ROOT;
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      if (std::regex_search(line, match, kInclude)) {
        // Copies the text out, since `match` points into `line`, which the next read overwrites.
        found.push_back({fs::relative(entry.path(), root).string(), match[2], match[1] == "\""});
      }
    }
  }
  return found;
}

bool isStandard(const std::string& header) {
  // Neither a dot nor a slash may occur: `vector` passes, `jni.h` and `sys/types.h` do not.
  static const std::regex kStandard("[a-z_]+");
  return std::regex_match(header, kStandard);
}

// `allowed` is a plain function pointer, so a lambda given here cannot capture anything.
std::vector<std::string> offences(const std::string& folder, bool (*allowed)(const Include&)) {
  std::vector<std::string> wrong;
  for (const Include& include : includesUnder(folder)) {
    if (!allowed(include)) wrong.push_back(include.from + ": " + include.header);
  }
  return wrong;
}

/// The folder under game/ that a file is in, or "" for a file right in game/.
std::string levelFolderOf(const std::string& path) {
  // `game/shell/menu.h` leaves two parts and gives "shell"; `game/level_route.h` leaves one and
  // gives "". A path outside game/ starts with ".." and gives that, which the rules below refuse
  // to a level.
  const fs::path relative = fs::path(path).lexically_relative("game");
  return std::distance(relative.begin(), relative.end()) > 1 ? relative.begin()->string() : "";
}

TEST(Layers, TheEngineIncludesTheStandardLibraryItsReadersAndItself) {
  const auto allowed = [](const Include& include) {
    // The engine's own headers must be in quotes; in angle brackets they fail the test below.
    if (include.quoted) return include.header.starts_with("engine/");
    return isStandard(include.header) || include.header == "pugixml.hpp" || include.header == "nlohmann/json.hpp";
  };
  EXPECT_THAT(offences("engine", allowed), testing::IsEmpty());
}

TEST(Layers, TheGameIncludesTheStandardLibraryAndTheEngineAndALevelOnlyTheShell) {
  const auto allowed = [](const Include& include) {
    if (!include.quoted) return isStandard(include.header);
    if (include.header.starts_with("engine/")) return true;
    const std::string from = levelFolderOf(include.from);
    const std::string to = levelFolderOf(include.header);
    // Files right in game/ may include any level.
    if (from.empty()) return include.header.starts_with("game/");
    // In the other direction a level may include none of the files right in game/, and the shell
    // just this one.
    if (to.empty()) return from == "shell" && include.header == "game/level_route.h";
    // For the shell both conditions name the same folder, so it cannot include another level.
    return to == from || to == "shell";
  };
  EXPECT_THAT(offences("game", allowed), testing::IsEmpty());
}

}  // namespace
