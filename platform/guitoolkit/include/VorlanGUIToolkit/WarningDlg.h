#pragma once
// The host's modal message boxes: a question with OK and Cancel, a message, and a list of
// lines (one per failed item). Built on CBaseDialogWithBottom. A box is of a kind
// (information, warning, error, question) that gives it its icon and, in the calls without
// a title, its title; the calls with a title are information boxes unless told otherwise.
// Long texts and lines wrap at the box's width, which grows with the text up to a limit.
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
  enum class EMessageKind { kInformation, kWarning, kError, kQuestion };

  // One box as it was asked for.
  struct ShownMessage {
    bool bQuestion = false;
    QString strTitle;
    QString strText;        // message and question boxes
    QStringList listLines;  // list boxes
    EMessageKind eKind = EMessageKind::kInformation;
  };

  explicit CWarningDlg(QWidget* pParent = nullptr);

  void SetText(const QString& strText);
  void SetLines(const QStringList& listLines);
  // The icon beside the text and the name a screen reader gives the box's role.
  void SetKind(EMessageKind eKind);
  EMessageKind GetKind() const { return m_eKind; }

  // The title a box of |eKind| gets when its caller gives none ("Error", "Warning", ...).
  static QString KindTitle(EMessageKind eKind);

  // 1 when the user confirmed, 0 when declined or closed.
  static int CheckMessageInfo(const QString& strTitle, const QString& strText, QWidget* pParent);
  // A question titled after |eKind|: kQuestion ("Confirm") or kWarning for one whose yes
  // cannot be undone.
  static int CheckMessageInfo(EMessageKind eKind, const QString& strText, QWidget* pParent);
  static void ShowMessageInfo(const QString& strTitle, const QString& strText, QWidget* pParent);
  static void ShowMessageInfo(const QString& strTitle, const QStringList& listLines,
                              QWidget* pParent);
  // A message or list titled after its kind.
  static void ShowMessageInfo(EMessageKind eKind, const QString& strText, QWidget* pParent);
  static void ShowMessageInfo(EMessageKind eKind, const QStringList& listLines, QWidget* pParent);

  // Test and automation hook, process-wide: the answer given instead of showing a box, or
  // std::nullopt to show boxes again.
  static void SetAutoAnswer(std::optional<int> optAnswer);
  static QList<ShownMessage> ShownMessages();
  static void ClearShownMessages();

 private:
  static int Ask(const ShownMessage& message, QWidget* pParent);
  static void Tell(const ShownMessage& message, QWidget* pParent);
  static CWarningDlg* Make(const ShownMessage& message, QWidget* pParent);
  void FitWidth();

  QLabel* m_pLabelIcon;
  QLabel* m_pLabelText;
  QListWidget* m_pListLines;
  EMessageKind m_eKind = EMessageKind::kInformation;
};

}  // namespace VorlanGUIToolkit
