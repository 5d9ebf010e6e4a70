#include "ColumnFit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

namespace TranscoderDevicePlugin {

namespace {

// A column grows to at most this many average characters.
constexpr int kMaxCharacters = 40;

}  // namespace

CColumnFit::CColumnFit(QTableView* pView, const QVector<int>& vecColumns)
    : QObject(pView), m_pView(pView), m_vecColumns(vecColumns) {
  QAbstractItemModel* pModel = pView->model();
  connect(pModel, &QAbstractItemModel::rowsInserted, this, &CColumnFit::Schedule);
  connect(pModel, &QAbstractItemModel::dataChanged, this, &CColumnFit::Schedule);
  connect(pModel, &QAbstractItemModel::modelReset, this, &CColumnFit::Schedule);
  connect(pModel, &QAbstractItemModel::layoutChanged, this, &CColumnFit::Schedule);
  connect(pModel, &QAbstractItemModel::headerDataChanged, this, &CColumnFit::Schedule);
  QHeaderView* pHeader = pView->horizontalHeader();
  // A width hint reads the rows in view only (Qt reads up to 1000 by default): the work does
  // not grow with the list.
  pHeader->setResizeContentsPrecision(0);
  pHeader->viewport()->installEventFilter(this);
  pView->installEventFilter(this);  // shown: its rows in view are known only now
  connect(pHeader, &QHeaderView::sectionResized, this, [this](int iColumn, int, int) {
    if (!m_bFitting && m_bMouseDown) {
      m_setByHand.insert(iColumn);
    }
  });
  connect(pHeader, &QHeaderView::sectionHandleDoubleClicked, this,
          [this](int iColumn) { m_setByHand.insert(iColumn); });
}

void CColumnFit::Schedule() {
  if (m_bScheduled) {
    return;
  }
  m_bScheduled = true;
  QTimer::singleShot(0, this, [this] {
    m_bScheduled = false;
    Fit();
  });
}

void CColumnFit::Fit() {
  // A hidden view would read every row; its show fits it.
  if (!m_pView->isVisible()) {
    return;
  }
  QHeaderView* pHeader = m_pView->horizontalHeader();
  m_bFitting = true;
  for (const int iColumn : m_vecColumns) {
    if (m_setByHand.contains(iColumn) || pHeader->isSectionHidden(iColumn) ||
        iColumn >= pHeader->count()) {
      continue;
    }
    const int iHeader = pHeader->sectionSizeHint(iColumn);
    const QAbstractItemView* pItemView = m_pView;  // where the hint is public
    const int iNeeded = qMax(iHeader, qMin(pItemView->sizeHintForColumn(iColumn), MaxWidth()));
    if (iNeeded > pHeader->sectionSize(iColumn)) {
      pHeader->resizeSection(iColumn, iNeeded);
    }
  }
  m_bFitting = false;
}

bool CColumnFit::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == m_pView) {
    if (pEvent->type() == QEvent::Show) {
      Schedule();
    }
  } else if (pEvent->type() == QEvent::MouseButtonPress) {
    m_bMouseDown = true;
  } else if (pEvent->type() == QEvent::MouseButtonRelease) {
    m_bMouseDown = false;
  }
  return QObject::eventFilter(pWatched, pEvent);
}

int CColumnFit::MaxWidth() const {
  return m_pView->fontMetrics().averageCharWidth() * kMaxCharacters;
}

}  // namespace TranscoderDevicePlugin
