#pragma once
// Whether this test binary runs under a sanitizer runtime. Sanitizers slow every instruction
// and keep memory of their own, so bounds on time and resident size mean something else there.

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

// A bound on the GUI thread's longest pause, in ms: as given in a plain build, five times as
// long under a sanitizer, where the same work takes several times as long.
constexpr long long GuiPauseBoundMs(long long llPlainBuildMs) {
  return kSanitizedBuild ? 5 * llPlainBuildMs : llPlainBuildMs;
}

}  // namespace testsupport
