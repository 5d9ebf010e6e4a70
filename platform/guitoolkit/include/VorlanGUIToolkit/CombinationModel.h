#pragma once
// A flat table made of the rows of several models, one after another: first its own rows
// (kept as standard items), then the top-level rows of each sub-model in the order they were
// added. All show the columns and the header of the combination model. Changes inside a
// sub-model (data, rows inserted, removed or moved, layout, reset) reach the views of the
// combination model at the shifted rows.
//
// The host's device list is such a model, each device contributing a sub-model of one row;
// a one-row sub-model is itself typically a CCombinationModel that holds its row as own
// items. The model owns its sub-models (they become its children); remove them with
// RemoveSubModel, not by deleting them.
// Thread rules: GUI thread only, like the sub-models.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>
#include <QVector>

class QStandardItem;
class QStandardItemModel;

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CCombinationModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit CCombinationModel(QObject* pParent = nullptr);
  ~CCombinationModel() override;

  void SetColumnCount(int iColumns);

  // Own rows, shown before every sub-model's rows. The model takes the items.
  void AppendRow(const QList<QStandardItem*>& listItems);
  // Appends several own rows in one insertion (one rowsInserted for all of them).
  void AppendRows(const QList<QList<QStandardItem*>>& listRows);
  QStandardItem* Item(int iRow, int iColumn = 0) const;
  int OwnRowCount() const;
  void RemoveOwnRows(int iRow, int iCount);
  // Replaces all own rows in one model reset (no per-row signals): for filling large tables.
  void ResetOwnRows(const QList<QList<QStandardItem*>>& listRows);

  // Appends the sub-model's rows and takes ownership. False for null, this model or a model
  // added already.
  bool AddSubModel(QAbstractItemModel* pSubModel);
  // Removes the sub-model's rows and deletes it. False when it is not a sub-model.
  bool RemoveSubModel(QAbstractItemModel* pSubModel);
  void RemoveAllSubModels();
  int SubModelCount() const;
  QAbstractItemModel* SubModel(int iIndex) const;
  // The sub-model that shows |iRow|; null for own rows and rows out of range.
  QAbstractItemModel* SubModelOfRow(int iRow) const;
  // The row at which the sub-model's rows start, or -1.
  int FirstRowOfSubModel(const QAbstractItemModel* pSubModel) const;
  // The index in the sub-model (or, for own rows, in the own item model) behind |miIndex|,
  // and back.
  QModelIndex MapToSubModel(const QModelIndex& miIndex) const;
  QModelIndex MapFromSubModel(const QModelIndex& miSource) const;

  QModelIndex index(int iRow, int iColumn,
                    const QModelIndex& miParent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& miChild) const override;
  int rowCount(const QModelIndex& miParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& miParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& miIndex, int iRole = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& miIndex, const QVariant& varValue,
               int iRole = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& miIndex) const override;
  QVariant headerData(int iSection, Qt::Orientation orientation,
                      int iRole = Qt::DisplayRole) const override;
  bool setHeaderData(int iSection, Qt::Orientation orientation, const QVariant& varValue,
                     int iRole = Qt::EditRole) override;

 private:
  // m_vecParts[0] is the own item model, m_vecParts[i + 1] the sub-model i.
  int RowOffsetOfPart(const QAbstractItemModel* pPart) const;
  // The part showing |iRow| and the row inside it; null when out of range.
  QAbstractItemModel* PartOfRow(int iRow, int* piLocalRow) const;
  void ConnectPart(QAbstractItemModel* pPart);
  void OnPartLayoutAboutToBeChanged(QAbstractItemModel* pPart);
  void OnPartLayoutChanged();

  int m_iColumnCount = 0;
  QStandardItemModel* m_pOwnItems;
  QVector<QAbstractItemModel*> m_vecParts;
  QMap<int, QMap<int, QVariant>> m_mapHeader;  // section -> role -> value
  // Our persistent indexes and the sub-model positions they follow across a layout change.
  QList<QPair<QModelIndex, QPersistentModelIndex>> m_listLayoutIndexes;
  QAbstractItemModel* m_pLayoutPart = nullptr;
};

}  // namespace VorlanGUIToolkit
