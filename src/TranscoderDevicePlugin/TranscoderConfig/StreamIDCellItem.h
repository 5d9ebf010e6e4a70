#pragma once
// A cell of the stream-ID table. Every cell is left-aligned and selectable but not editable;
// the cell answers that itself instead of storing it, so that a table of 4096 rows makes one
// value per cell (its text) rather than three.
// Thread rules: those of QStandardItem (GUI thread once in a model).

#include <QStandardItem>

namespace TranscoderDevicePlugin {

class CStreamIDCellItem : public QStandardItem {
 public:
  CStreamIDCellItem() = default;

  QVariant data(int iRole) const override {
    QVariant varValue = QStandardItem::data(iRole);
    if (varValue.isValid()) {
      return varValue;
    }
    switch (iRole) {
      case kRoleFlags:  // what flags() reads: the flags of a cell that is not editable
        return static_cast<int>(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled |
                                Qt::ItemIsDropEnabled);
      case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
      default:
        return varValue;
    }
  }

  QStandardItem* clone() const override { return new CStreamIDCellItem(*this); }

 private:
  static constexpr int kRoleFlags = Qt::UserRole - 1;  // where QStandardItem keeps its flags

  CStreamIDCellItem(const CStreamIDCellItem&) = default;
};

}  // namespace TranscoderDevicePlugin
