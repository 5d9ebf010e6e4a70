#pragma once
// The host's notice: a small window at the lower right of the screen that shows one text and
// fades out after a few seconds. It is not modal and takes no focus. One notice exists
// (CUiSingleton<CInformationDlg>); a new text replaces the shown one.
// LastTexts() keeps the recent texts for tests and automation.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/Singleton.h>
#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QFrame>
#include <QStringList>

class QLabel;
class QPropertyAnimation;
class QTimer;

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CInformationDlg : public QFrame {
  Q_OBJECT

 public:
  // |pWidget| chooses the screen (the primary one when null). |bWarning| gives the notice a
  // warning look, |bKeep| keeps it until clicked instead of fading, |bBeep| rings the bell.
  static void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pWidget,
                                                 bool bWarning, bool bKeep, bool bBeep);

  // The texts shown, oldest first, at most the last 32.
  static QStringList LastTexts();
  static void ClearLastTexts();

  QString GetText() const;

 protected:
  void mousePressEvent(QMouseEvent* pEvent) override;

 private:
  friend class CUiSingleton<CInformationDlg>;
  CInformationDlg();

  void Show(const QString& strText, QWidget* pWidget, bool bWarning, bool bKeep);
  void OnFadeTimeout();

  QLabel* m_pLabelTitle;
  QLabel* m_pLabelText;
  QTimer* m_pTimerFade;
  QPropertyAnimation* m_pAnimationFade;
};

}  // namespace VorlanGUIToolkit

VORLAN_DECLARE_SINGLETON_EXPORT(CUiSingleton, VorlanGUIToolkit::CInformationDlg,
                                VORLANGUITOOLKIT_EXPORT);
