/*
 * Gathers the login results of devices into groups: OpenGroup makes an open group, Watch ties a
 * device's row to it, and CloseGroup seals it. Each result goes through Settle: a logged-in or
 * login-failed event from the row, or the row's destruction. Settle ends the device's watch,
 * counts it off its group and files any failure under its joining order. FinishIfDone then reports
 * a closed group with nothing left waiting, once, and forgets it. Watch on an unknown or closed
 * group does nothing.
 */
#include "LoginResultWatch.h"

#include <PanelModel/AbstractTranscoderDeviceModel.h>
#include <PanelModel/PublicClientController.h>
#include <PanelModel/TranscoderDeviceEvent.h>

#include <utility>

namespace TranscoderDevicePlugin {

using PanelModel::CAbstractTranscoderDeviceModel;
using PanelModel::CTranscoderDeviceEvent;

CLoginResultWatch::CLoginResultWatch(QObject* pParent) : QObject(pParent) {
  CTranscoderDeviceEvent::RegisterMetaType();
}

CLoginResultWatch::~CLoginResultWatch() = default;

int CLoginResultWatch::OpenGroup() {
  const int iGroup = m_iNextGroup++;
  // operator[] creates the group open, with nothing waiting.
  m_mapGroups[iGroup];
  return iGroup;
}

void CLoginResultWatch::Watch(int iGroup, CAbstractTranscoderDeviceModel* pRow,
                              const QString& strName) {
  const auto itGroup = m_mapGroups.find(iGroup);
  if (pRow == nullptr || itGroup == m_mapGroups.end() || itGroup->second.bClosed) {
    return;
  }
  const unsigned int dwDeviceID = pRow->GetID();
  Settle(dwDeviceID, nullptr);  // its earlier add or modify has no say any more
  Group& group = itGroup->second;
  Watched& watched = m_mapWatched[dwDeviceID];
  watched.iGroup = iGroup;
  // Failures are keyed by joining order, so the report keeps that order whatever order the results
  // arrive in.
  watched.iOrder = group.nJoined++;
  watched.strName = strName;
  // Emitted on the notify loop: queued to this object.
  watched.connEvent = connect(pRow, &CAbstractTranscoderDeviceModel::SignalTranscoderDeviceEvent,
                              this, [this, dwDeviceID](const CTranscoderDeviceEvent& event) {
                                OnDeviceEvent(dwDeviceID, event);
                              });
  watched.connGone =
      connect(pRow, &QObject::destroyed, this, [this, dwDeviceID] { Settle(dwDeviceID, nullptr); });
  ++group.nWaiting;
}

void CLoginResultWatch::CloseGroup(int iGroup) {
  const auto itGroup = m_mapGroups.find(iGroup);
  if (itGroup == m_mapGroups.end()) {
    return;
  }
  itGroup->second.bClosed = true;
  // A group closed with no device waiting finishes at once, and emits no signal if it has no
  // failures.
  FinishIfDone(iGroup);
}

void CLoginResultWatch::OnDeviceEvent(unsigned int dwDeviceID,
                                      const CTranscoderDeviceEvent& event) {
  if (event.GetType() == CTranscoderDeviceEvent::kLoggedIn) {
    Settle(dwDeviceID, nullptr);
  } else if (event.GetType() == CTranscoderDeviceEvent::kLoginFailed) {
    const QString strReason = PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(
        event.GetFirstError(), event.GetSecondError());
    Settle(dwDeviceID, &strReason);
  }
}

void CLoginResultWatch::Settle(unsigned int dwDeviceID, const QString* pstrReason) {
  const auto itWatched = m_mapWatched.find(dwDeviceID);
  if (itWatched == m_mapWatched.end()) {
    return;
  }
  // The watch is moved out and erased before anything else, so a second result for the same device
  // finds nothing and is never counted twice.
  Watched watched = std::move(itWatched->second);
  m_mapWatched.erase(itWatched);
  disconnect(watched.connEvent);
  disconnect(watched.connGone);
  const auto itGroup = m_mapGroups.find(watched.iGroup);
  if (itGroup == m_mapGroups.end()) {
    return;
  }
  --itGroup->second.nWaiting;
  if (pstrReason != nullptr) {
    itGroup->second.mapFailures[watched.iOrder] = {watched.strName, *pstrReason};
  }
  FinishIfDone(watched.iGroup);
}

void CLoginResultWatch::FinishIfDone(int iGroup) {
  const auto itGroup = m_mapGroups.find(iGroup);
  if (itGroup == m_mapGroups.end() || !itGroup->second.bClosed || itGroup->second.nWaiting > 0) {
    return;
  }
  std::vector<LoginFailure> vecFailures;
  for (auto& entry : itGroup->second.mapFailures) {
    vecFailures.push_back(std::move(entry.second));
  }
  // The group is erased before the signal, so calls made from its slots find it gone.
  m_mapGroups.erase(itGroup);
  if (!vecFailures.empty()) {
    emit SignalLoginsFailed(vecFailures);
  }
}

}  // namespace TranscoderDevicePlugin
