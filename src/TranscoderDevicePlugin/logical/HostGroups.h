#pragma once
// The host's groups, walked one by one. On the thread the host allows its group calls on.

#include <vorlan/IGroup.h>
#include <vorlan/IGroupManager.h>

#include <vector>

#include "DomainContext.h"

namespace TranscoderDevicePlugin {

// Calls |fn| with every host group, handing each back afterwards; nothing without a group
// manager.
template <class Fn>
void ForEachGroup(Fn fn) {
  vorlan::IGroupManager* pGroupManager = GetDomainContext()->GetGroupManager();
  if (pGroupManager == nullptr) {
    return;
  }
  std::vector<vorlan::IGroup*> vecGroups;
  pGroupManager->GetAllGroups(vecGroups);
  for (vorlan::IGroup* pGroup : vecGroups) {
    fn(pGroup);
    pGroupManager->ReleaseGroup(pGroup);
  }
}

}  // namespace TranscoderDevicePlugin
