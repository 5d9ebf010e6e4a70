#pragma once
// Selection lists of the parameters: entries from a value table, the device value as item
// data (qlonglong), selection by exact value.

#include <QComboBox>
#include <QSignalBlocker>

#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {

inline void FillParamCombo(QComboBox* pCombo, const ParamValueItems& vecItems) {
  const QSignalBlocker blocker(pCombo);
  pCombo->clear();
  for (const ParamValueItem& item : vecItems) {
    pCombo->addItem(item.strText, QVariant::fromValue<qlonglong>(item.llValue));
  }
}

// Selects the entry whose data is exactly |llValue|; none when no entry carries it.
inline void SelectParamValue(QComboBox* pCombo, int64_t llValue) {
  pCombo->setCurrentIndex(pCombo->findData(QVariant::fromValue<qlonglong>(llValue)));
}

}  // namespace TranscoderDevicePlugin
