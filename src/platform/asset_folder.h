#pragma once

#include <filesystem>

#include "engine/services.h"

namespace platform {

/// Where the game's assets belong: in `assets` beside the executable or shared library that holds this code.
std::filesystem::path installedAssets();

class AssetFolder : public engine::Files {
 public:
  /// Throws if there is no such folder.
  explicit AssetFolder(const std::filesystem::path& path);

  engine::File read(const std::string& name) override;

 private:
  std::filesystem::path folder;
};

}  // namespace platform
