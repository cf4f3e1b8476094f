#include "platform/java_host.h"

namespace platform {
namespace {

/// Looks a static method up for one call. Afterwards it clears any exception, which would abort the next call, and
/// releases all local references, which would pile up because the frame loop never returns to Java.
class StaticMethod {
 public:
  StaticMethod(JNIEnv* environment, const char* className, const char* name, const char* signature)
      : java(environment), hasFrame(java && java->PushLocalFrame(kLocalReferences) == JNI_OK) {
    if (hasFrame) owner = java->FindClass(className);
    if (owner) id = java->GetStaticMethodID(owner, name, signature);
  }
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;
  ~StaticMethod() {
    if (java) java->ExceptionClear();
    if (hasFrame) java->PopLocalFrame(nullptr);
  }

  void call(auto... arguments) const {
    if (id) java->CallStaticVoidMethod(owner, id, arguments...);
  }

  std::optional<std::string> callForText() const {
    if (!id) return {};
    const auto result = static_cast<jstring>(java->CallStaticObjectMethod(owner, id));
    if (java->ExceptionCheck() || !result) return {};
    std::string text(java->GetStringUTFLength(result), '\0');
    java->GetStringUTFRegion(result, 0, java->GetStringLength(result), text.data());
    return text;
  }

 private:
  static constexpr jint kLocalReferences = 2;

  JNIEnv* java;
  bool hasFrame;
  jclass owner = nullptr;
  jmethodID id = nullptr;
};

}  // namespace

void JavaHost::call(const char* className, const char* method) {
  StaticMethod(java, className, method, "()V").call();
}

void JavaHost::call(const char* className, const char* method, int argument) {
  StaticMethod(java, className, method, "(I)V").call(jint{argument});
}

std::optional<std::string> JavaHost::callForText(const char* className, const char* method) {
  return StaticMethod(java, className, method, "()Ljava/lang/String;").callForText();
}

}  // namespace platform
