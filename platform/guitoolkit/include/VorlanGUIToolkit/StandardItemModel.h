#pragma once
// The host's item model: a QStandardItemModel with a helper for translated headers.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QStandardItemModel>
#include <QStringList>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CStandardItemModel : public QStandardItemModel {
  Q_OBJECT

 public:
  explicit CStandardItemModel(QObject* pParent = nullptr);

  // One column per text, each header with |alignment| (Qt::TextAlignmentRole).
  void SetHorizontalHeaders(const QStringList& listTexts,
                            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
};

}  // namespace VorlanGUIToolkit
