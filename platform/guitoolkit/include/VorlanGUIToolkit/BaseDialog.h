#pragma once
// The host's dialog: a frameless window with its own title bar (title, close button,
// dragging) above a content widget. A form is set up on GetSetUpUiWidget():
//   m_ui.setupUi(GetSetUpUiWidget());
// The close button and Escape reject the dialog.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QDialog>

class QVBoxLayout;

namespace VorlanGUIToolkit {

namespace details {
class CDialogTitleBar;
}

class VORLANGUITOOLKIT_EXPORT CBaseDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CBaseDialog(QWidget* pParent = nullptr);
  ~CBaseDialog() override;

  // Also the window title, so task bars and tests see it.
  void SetTitle(const QString& strTitle);
  QString GetTitle() const;
  void SetCloseBtnVisible(bool bVisible);
  QWidget* GetSetUpUiWidget() const { return m_pContentWidget; }

 protected:
  // The dialog's column: title bar, content widget, and what derived dialogs append.
  QVBoxLayout* GetMainLayout() const { return m_pMainLayout; }

 private:
  QVBoxLayout* m_pMainLayout;
  details::CDialogTitleBar* m_pTitleBar;
  QWidget* m_pContentWidget;
};

}  // namespace VorlanGUIToolkit
