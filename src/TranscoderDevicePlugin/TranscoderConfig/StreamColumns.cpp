/*
 * Sizes each column of a stream-ID view to the widest of its header's size hint and the model's
 * typical texts plus padding, and sums the widths of the columns that are not hidden.
 */
#include "StreamColumns.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <algorithm>

#include "TranscoderStreamIDInfoMgrModel.h"

namespace TranscoderDevicePlugin {

namespace {
// Around a cell's text: the item margins of the styles in use, with room to spare.
constexpr int kCellPadding = 18;
}  // namespace

void SetStreamColumnWidths(QAbstractItemView* pView, QHeaderView* pHeader,
                           const CTranscoderStreamIDInfoMgrModel& model, int iFirstExtra) {
  const QFontMetrics metrics = pView->fontMetrics();
  for (int iColumn = 0; iColumn < pHeader->count(); ++iColumn) {
    // The header hint is the floor, so a column never gets narrower than its title. Each typical
    // text adds the padding, and column 0 also adds iFirstExtra: a 100-pixel text there with
    // iFirstExtra 20 asks for 138.
    int iWidth = pHeader->sectionSizeHint(iColumn);
    for (const QString& strText : model.TypicalTexts(iColumn)) {
      iWidth = std::max(iWidth, metrics.horizontalAdvance(strText) + kCellPadding +
                                    (iColumn == 0 ? iFirstExtra : 0));
    }
    pHeader->resizeSection(iColumn, iWidth);
  }
}

int ShownColumnsWidth(const QHeaderView* pHeader) {
  int iWidth = 0;
  for (int iColumn = 0; iColumn < pHeader->count(); ++iColumn) {
    iWidth += pHeader->isSectionHidden(iColumn) ? 0 : pHeader->sectionSize(iColumn);
  }
  return iWidth;
}

}  // namespace TranscoderDevicePlugin
