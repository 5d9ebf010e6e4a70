#pragma once
// Values remembered while the host runs (last user name, last choices of dialogs); nothing
// is written to disk. Reached as CUiSingleton<CTemporaryDataManager>::Instance().
// Thread rules: any thread.

#include <VorlanGUIToolkit/Singleton.h>
#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CTemporaryDataManager {
 public:
  // |varDefault| when nothing is stored under |strKey|.
  QVariant GetValue(const QString& strKey, const QVariant& varDefault = QVariant()) const;
  void SetValue(const QString& strKey, const QVariant& varValue);
  void RemoveValue(const QString& strKey);

 private:
  friend class CUiSingleton<CTemporaryDataManager>;
  CTemporaryDataManager() = default;

  mutable QMutex m_mutex;
  QHash<QString, QVariant> m_hashValues;
};

}  // namespace VorlanGUIToolkit

VORLAN_DECLARE_SINGLETON_EXPORT(CUiSingleton, VorlanGUIToolkit::CTemporaryDataManager,
                                VORLANGUITOOLKIT_EXPORT);
