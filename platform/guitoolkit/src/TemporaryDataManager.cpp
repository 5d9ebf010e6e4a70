/*
 * A singleton store of values by key. Each read, write and removal runs behind one mutex, so calls
 * from different threads do not overlap.
 */
#include <VorlanGUIToolkit/TemporaryDataManager.h>

#include <QMutexLocker>

VORLAN_DEFINE_SINGLETON_EXPORT(CUiSingleton, VorlanGUIToolkit::CTemporaryDataManager);

namespace VorlanGUIToolkit {

QVariant CTemporaryDataManager::GetValue(const QString& strKey, const QVariant& varDefault) const {
  QMutexLocker locker(&m_mutex);
  // A missing key yields the given default.
  return m_hashValues.value(strKey, varDefault);
}

void CTemporaryDataManager::SetValue(const QString& strKey, const QVariant& varValue) {
  QMutexLocker locker(&m_mutex);
  m_hashValues.insert(strKey, varValue);
}

void CTemporaryDataManager::RemoveValue(const QString& strKey) {
  QMutexLocker locker(&m_mutex);
  m_hashValues.remove(strKey);
}

}  // namespace VorlanGUIToolkit
