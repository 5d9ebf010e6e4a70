/*
 * Forwards each IAbstractAlarmInput call to the CAlarmInput held in m_srElement by the
 * CDeviceElementDelegate base. It also adapts the shapes between the two: a record returned by
 * value, a pointer out-parameter and observer pointers. The held reference keeps the input alive
 * after removal, so these calls still reach it.
 */
#include "AlarmInputDelegate.h"

namespace TranscoderDevicePlugin {

CAlarmInputDelegate::CAlarmInputDelegate(const Corelib::CScopedRefptr<CAlarmInput>& srAlarmInput)
    : CDeviceElementDelegate(srAlarmInput) {}

CAlarmInputDelegate::~CAlarmInputDelegate() = default;

vorlan::ID CAlarmInputDelegate::GetID() const { return m_srElement->GetID(); }

int32_t CAlarmInputDelegate::GetAlarmInputNo() const { return m_srElement->GetAlarmInputNo(); }

std::string CAlarmInputDelegate::GetName() const { return m_srElement->GetName(); }

int32_t CAlarmInputDelegate::GetAlarmInputType() const { return m_srElement->GetAlarmInputType(); }

bool CAlarmInputDelegate::GetState() const { return m_srElement->GetState(); }

int32_t CAlarmInputDelegate::GetRelatedChanNo() const { return m_srElement->GetRelatedChanNo(); }

// A default record is filled by the input and returned by value, so the host gets a copy that no
// lock guards.
vorlan::AlarmInputRecord CAlarmInputDelegate::GetAlarmInputInfo() const {
  vorlan::AlarmInputRecord struRecord;
  m_srElement->GetAlarmInputInfo(struRecord);
  return struRecord;
}

bool CAlarmInputDelegate::RefreshName() { return m_srElement->RefreshName(); }

// A null |pOut| returns false without asking the input.
bool CAlarmInputDelegate::GetEventConfig(vorlan::EventSetting* pOut, int iEventType) const {
  return pOut != nullptr && m_srElement->GetEventConfig(*pOut, iEventType);
}

bool CAlarmInputDelegate::SetEventConfig(int iEventType, const vorlan::EventSetting& struSetting) {
  return m_srElement->SetEventConfig(iEventType, struSetting);
}

bool CAlarmInputDelegate::RemoveObserver(vorlan::IAbstractAlarmInputObserver* pObserver) {
  return m_srElement->RemoveObserver(pObserver);
}

bool CAlarmInputDelegate::AddObserver(vorlan::IAbstractAlarmInputObserver* pObserver) {
  return m_srElement->AddObserver(pObserver);
}

bool CAlarmInputDelegate::RemoveObserverSync(vorlan::IAbstractAlarmInputObserver* pObserver) {
  return m_srElement->RemoveObserverSync(pObserver);
}

}  // namespace TranscoderDevicePlugin
