/*
 * Sends each text to syslog in one open, write and close, so that the tag can differ from one text
 * to the next.
 */
#include "platform/system_log.h"

#include <syslog.h>

namespace platform {
namespace {

void write(int priority, const std::string& tag, std::string_view text) {
  openlog(tag.c_str(), LOG_PERROR, LOG_USER);
  syslog(priority, "%.*s", static_cast<int>(text.size()), text.data());
  // Closes while `tag` still lives, as the log may keep just a pointer to it.
  closelog();
}

}  // namespace

void SystemLog::debug(std::string_view tag, std::string_view text) {
  write(LOG_DEBUG, std::string(tag), text);
}

void SystemLog::error(std::string_view text) {
  write(LOG_ERR, "tevrolin", text);
}

}  // namespace platform
