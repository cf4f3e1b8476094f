/*
 * Finds the assets folder beside the binary that holds this code, and reads files from it whole. A
 * missing folder is a std::runtime_error at construction, a failed read an engine::AssetError.
 */
#include "platform/asset_folder.h"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

Dl_info binaryHolding(const void* address) {
  Dl_info binary{};
  dladdr(address, &binary);
  return binary;
}

}  // namespace

fs::path installedAssets() {
  // Only its address matters: it lies inside whichever binary this code was linked into.
  static const char marker = 0;
  const Dl_info ours = binaryHolding(&marker);
  // AT_PHDR is the address of the main executable's program headers, so it identifies that binary.
  const Dl_info executable = binaryHolding(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
  // An executable is listed under whatever name it was started by, which need not be a path.
  return fs::canonical(ours.dli_fbase == executable.dli_fbase ? "/proc/self/exe" : ours.dli_fname)
      .replace_filename("assets");
}

// Made absolute at once, so a later change of working directory does not affect reads.
AssetFolder::AssetFolder(const fs::path& path) : folder(fs::absolute(path)) {
  if (!fs::is_directory(folder)) throw std::runtime_error("the assets folder is missing: " + folder.string());
}

engine::File AssetFolder::read(const std::string& name) {
  std::error_code failure;
  const std::uintmax_t size = fs::file_size(folder / name, failure);
  if (failure) throw engine::AssetError(failure.message());
  engine::File file{name, std::string(size, '\0')};
  // A file that has become shorter than the measured size fails here too, since read must deliver
  // every byte.
  if (!std::ifstream(folder / name, std::ios::binary).read(file.bytes.data(), std::streamsize(size))) {
    throw engine::AssetError("the file cannot be read");
  }
  return file;
}

}  // namespace platform
