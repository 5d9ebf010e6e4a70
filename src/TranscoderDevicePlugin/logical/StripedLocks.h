#pragma once
// Locks shared by many small objects, picked by the object's address. A device holds
// thousands of stream IDs, each locked only for moments; a lock of their own would be most
// of their size.
// Thread rules: any thread. Two objects may share a stripe, so hold at most one stripe of a
// kind at a time and call nothing under it that takes a stripe of the same kind.

#include <mutex>
#include <shared_mutex>

namespace TranscoderDevicePlugin {
namespace details {

std::shared_mutex& StripedSharedMutexFor(const void* pObject);
std::mutex& StripedMutexFor(const void* pObject);

}  // namespace details
}  // namespace TranscoderDevicePlugin
