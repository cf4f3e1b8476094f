#pragma once

// The font and sound decoders make the best of a damaged file without a word. These throw `engine::AssetError`.

#include <string_view>

namespace platform {

/// Every table must be there in full and match its checksum.
void checkFont(std::string_view bytes);
/// The frames must follow one another to the end of the file, and be as many as the first announces.
void checkMp3(std::string_view bytes);

}  // namespace platform
