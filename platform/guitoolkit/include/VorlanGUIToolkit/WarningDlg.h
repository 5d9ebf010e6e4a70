#pragma once
// The host's modal message boxes: a question with OK and Cancel, a message, and a list of
// lines (one per failed item). Built on CBaseDialogWithBottom.
//
// For tests and automation the boxes can answer themselves: with SetAutoAnswer(n) set,
// CheckMessageInfo returns n and ShowMessageInfo returns at once, without showing anything.
// Every box asked for is recorded (ShownMessages) whether it was shown or answered.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/BaseDialogWithBottom.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QLabel;
class QListWidget;

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CWarningDlg : public CBaseDialogWithBottom {
  Q_OBJECT

 public:
  // One box as it was asked for.
  struct ShownMessage {
    bool bQuestion = false;
    QString strTitle;
    QString strText;        // message and question boxes
    QStringList listLines;  // list boxes
  };

  explicit CWarningDlg(QWidget* pParent = nullptr);

  void SetText(const QString& strText);
  void SetLines(const QStringList& listLines);

  // 1 when the user confirmed, 0 when declined or closed.
  static int CheckMessageInfo(const QString& strTitle, const QString& strText, QWidget* pParent);
  static void ShowMessageInfo(const QString& strTitle, const QString& strText, QWidget* pParent);
  static void ShowMessageInfo(const QString& strTitle, const QStringList& listLines,
                              QWidget* pParent);

  // Test and automation hook, process-wide: the answer given instead of showing a box, or
  // std::nullopt to show boxes again.
  static void SetAutoAnswer(std::optional<int> optAnswer);
  static QList<ShownMessage> ShownMessages();
  static void ClearShownMessages();

 private:
  QLabel* m_pLabelText;
  QListWidget* m_pListLines;
};

}  // namespace VorlanGUIToolkit
