#pragma once
// A status tip that follows the mouse over a list (for instance the state of a stream): one
// small window (CUiSingleton<CToolTipForStatus>), shown until hidden or for ten seconds.
// LastText() keeps the last text shown, for tests and automation.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/Singleton.h>
#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QLabel>

class QTimer;

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CToolTipForStatus : public QLabel {
  Q_OBJECT

 public:
  // |pWidget| chooses the screen; the tip sits just below and right of |ptGlobal|.
  static void ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget = nullptr);
  static void HideTipImmediately();
  static QString LastText();
  static bool IsTipVisible();

 private:
  friend class CUiSingleton<CToolTipForStatus>;
  CToolTipForStatus();

  QTimer* m_pTimerHide;
};

}  // namespace VorlanGUIToolkit

VORLAN_DECLARE_SINGLETON_EXPORT(CUiSingleton, VorlanGUIToolkit::CToolTipForStatus,
                                VORLANGUITOOLKIT_EXPORT);
