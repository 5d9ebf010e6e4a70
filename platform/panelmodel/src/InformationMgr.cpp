/*
 * Passes notices to the toolkit's dialogs: a corner notice goes through unchanged, and an error
 * box gets text built from the item, the action and the reason.
 */
#include <PanelModel/InformationMgr.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QStringList>

VORLAN_DEFINE_SINGLETON_EXPORT(CUiSingleton, PanelModel::CInformationMgr);

namespace PanelModel {

CInformationMgr::CInformationMgr() = default;

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pWidget,
                                                         bool bWarning, bool bKeep, bool bBeep) {
  VorlanGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(strText, pWidget, bWarning,
                                                                        bKeep, bBeep);
}

void CInformationMgr::ShowLastErrorInfo(const QString& strReason, const QString& strItem,
                                        const QString& strWhat, QWidget* pWidget) {
  // Example: item "Camera 3", what "login failed" and reason "timeout" give "Camera 3 login
  // failed" and then "timeout" on the next line. Empty parts are left out, so three empty parts
  // give an empty message.
  QStringList listHead;
  for (const QString& strPart : {strItem, strWhat}) {
    if (!strPart.isEmpty()) {
      listHead << strPart;
    }
  }
  QStringList listLines;
  if (!listHead.isEmpty()) {
    listLines << listHead.join(QLatin1Char(' '));
  }
  if (!strReason.isEmpty()) {
    listLines << strReason;
  }
  VorlanGUIToolkit::CWarningDlg::ShowMessageInfo(
      VorlanGUIToolkit::CWarningDlg::EMessageKind::kError, listLines.join(QLatin1Char('\n')),
      pWidget);
}

}  // namespace PanelModel
