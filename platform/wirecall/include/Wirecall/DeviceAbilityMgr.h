#pragma once
// Which device types are transcoders. Reached as
// Corelib::CSingleton<wirecall::CDeviceAbilityMgr>::Instance(); read-only after
// construction, so any thread may ask.

#include <Corelib/Singleton.h>

#include <cstdint>
#include <set>

#if defined(_WIN32)
#define WIRECALL_EXPORT
#else
#define WIRECALL_EXPORT __attribute__((visibility("default")))
#endif

namespace wirecall {

// Device type words of the transcoder family, as devices report them in their login answer.
enum : uint16_t {
  kDeviceTypeTranscoder4 = 9001,    // 4-channel transcoder
  kDeviceTypeTranscoder16 = 9002,   // 16-channel transcoder
  kDeviceTypeTranscoder64 = 9003,   // 64-channel transcoder
  kDeviceTypeTranscoderRack = 9004  // rack transcoder with extension cards
};

class WIRECALL_EXPORT CDeviceAbilityMgr {
 public:
  CDeviceAbilityMgr();

  bool IsTranscoderDevice(unsigned short wDeviceType) const;

 private:
  std::set<uint16_t> m_setTranscoderTypes;
};

}  // namespace wirecall

namespace Corelib {
extern template class WIRECALL_EXPORT CSingleton<wirecall::CDeviceAbilityMgr>;
}
