#pragma once

#include <jni.h>

#include "engine/services.h"

namespace platform {

/// Calls into Java on the thread that `environment` belongs to. Given null, it does nothing.
class JavaHost : public engine::Host {
 public:
  explicit JavaHost(JNIEnv* environment) : java(environment) {}

  void call(const char* className, const char* method) override;
  void call(const char* className, const char* method, int argument) override;
  std::optional<std::string> callForText(const char* className, const char* method) override;

 private:
  JNIEnv* java;
};

}  // namespace platform
