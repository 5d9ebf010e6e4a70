/*
 * Holds the four transcoder type words in a set fixed at construction and answers whether a type
 * is one of them.
 */
#include <Wirecall/DeviceAbilityMgr.h>

namespace wirecall {

CDeviceAbilityMgr::CDeviceAbilityMgr()
    : m_setTranscoderTypes{kDeviceTypeTranscoder4, kDeviceTypeTranscoder16, kDeviceTypeTranscoder64,
                           kDeviceTypeTranscoderRack} {}

bool CDeviceAbilityMgr::IsTranscoderDevice(unsigned short wDeviceType) const {
  return m_setTranscoderTypes.count(wDeviceType) != 0;
}

}  // namespace wirecall

namespace Corelib {
// Pairs with the header's extern template, so the singleton is instantiated in this library only.
template class CSingleton<wirecall::CDeviceAbilityMgr>;
}
