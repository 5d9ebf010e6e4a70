#pragma once
// The first widths of a stream-ID list's columns (before the operator changes them): each
// column shows its header and its ordinary values whole.
// Thread rules: GUI thread only.

class QAbstractItemView;
class QHeaderView;

namespace TranscoderDevicePlugin {

class CTranscoderStreamIDInfoMgrModel;

// The view shows |model| (directly or through a proxy with the same columns). |iFirstExtra|:
// more room in the first column (a check box).
void SetStreamColumnWidths(QAbstractItemView* pView, QHeaderView* pHeader,
                           const CTranscoderStreamIDInfoMgrModel& model, int iFirstExtra = 0);
// The width of the columns shown.
int ShownColumnsWidth(const QHeaderView* pHeader);

}  // namespace TranscoderDevicePlugin
