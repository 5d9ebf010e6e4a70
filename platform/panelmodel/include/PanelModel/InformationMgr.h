#pragma once
// The host's user messages: a notice at the screen's lower right and an error box.
// Reached through VorlanGUIToolkit::CUiSingleton<CInformationMgr>::Instance().
// Thread rules: GUI thread only.

#include <PanelModel/PanelModelExport.h>
#include <VorlanGUIToolkit/Singleton.h>

#include <QObject>
#include <QString>

class QWidget;

namespace PanelModel {

class PANELMODEL_EXPORT CInformationMgr : public QObject {
  Q_OBJECT

 public:
  CInformationMgr();

  // |bWarning| a warning look, |bKeep| until clicked, |bBeep| rings the bell.
  void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pWidget, bool bWarning,
                                          bool bKeep, bool bBeep);
  // An error box: what failed (|strWhat|, for the item |strItem| when given) above why
  // (|strReason|, usually the controller's error text). Empty parts are left out.
  void ShowLastErrorInfo(const QString& strReason, const QString& strItem, const QString& strWhat,
                         QWidget* pWidget);
};

}  // namespace PanelModel

VORLAN_DECLARE_SINGLETON_EXPORT(CUiSingleton, PanelModel::CInformationMgr, PANELMODEL_EXPORT);
