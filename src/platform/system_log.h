#pragma once

#include "engine/services.h"

namespace platform {

/// Writes to the system's log, and to standard error too.
class SystemLog : public engine::Log {
 public:
  void debug(std::string_view tag, std::string_view text) override;
  void error(std::string_view text) override;
};

}  // namespace platform
