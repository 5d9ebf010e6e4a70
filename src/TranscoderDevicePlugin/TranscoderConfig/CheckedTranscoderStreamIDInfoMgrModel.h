#pragma once
// The stream-ID table with a check box per row, for choosing stream IDs (the copy dialog).
// Rows start unchecked. The check state answers both Qt::CheckStateRole and kRoleChecked on
// the first column.
// Thread rules: GUI thread only.

#include <vector>

#include "TranscoderStreamIDInfoMgrModel.h"

namespace TranscoderDevicePlugin {

class CCheckedTranscoderStreamIDInfoMgrModel : public CTranscoderStreamIDInfoMgrModel {
  Q_OBJECT

 public:
  CCheckedTranscoderStreamIDInfoMgrModel(const TranscoderDeviceRef& srDevice,
                                         QObject* pParent = nullptr);

  Qt::ItemFlags flags(const QModelIndex& miIndex) const override;
  QVariant data(const QModelIndex& miIndex, int iRole = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& miIndex, const QVariant& varValue,
               int iRole = Qt::EditRole) override;

  // Checks (or clears) every row at once: one change reported for all of them.
  void SetAllChecked(bool bChecked);
  // The entity IDs of the checked rows, in row order.
  std::vector<vorlan::ID> CheckedEntityIDs() const;
};

}  // namespace TranscoderDevicePlugin
