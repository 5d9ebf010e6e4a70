#pragma once
// The preview of a restore: per stream ID of the backup what the restore will do (create,
// change, leave alone), the stream IDs whose credentials no camera supplies, and OK to go
// on. Nothing has been written when it shows. The list sorts by a click on a column's header;
// its size, columns and sort are kept (LayoutMemory); F1 and "Help" open the guide.

#include <QDialog>
#include <string>
#include <vector>

#include "service/Backup/BackupEntities.h"

class QTreeWidget;

namespace TranscoderDevicePlugin {

class CRestorePreviewDlg : public QDialog {
  Q_OBJECT

 public:
  CRestorePreviewDlg(const std::vector<RestoreResult>& vecPlan,
                     const std::vector<std::string>& vecWithoutCredentials,
                     const QString& strDeviceName, QWidget* pParent = nullptr);
  ~CRestorePreviewDlg() override;

  QTreeWidget* List() const { return m_pList; }

 private:
  QTreeWidget* m_pList = nullptr;
};

}  // namespace TranscoderDevicePlugin
