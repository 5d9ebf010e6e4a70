#pragma once
// Waits for the login result of devices the page has just added or modified, so that a login
// that fails is said once, with the reason, and not only in a tool tip. The devices of one
// add (one device, or every device of a range add) form a group; once every device of a
// closed group has its result, the group's failures are handed over together, once. Only
// the first result after the add or modify counts; a device deleted meanwhile counts as no
// failure. A device watched again (a second Modify) leaves its earlier group.
// The results come from the devices' rows: each row model turns its device's records into
// events on the notify loop, which reach this object as queued calls.
// Thread rules: GUI thread.

#include <QObject>
#include <QString>
#include <map>
#include <vector>

namespace PanelModel {
class CAbstractTranscoderDeviceModel;
class CTranscoderDeviceEvent;
}  // namespace PanelModel

namespace TranscoderDevicePlugin {

struct LoginFailure {
  QString strName;
  QString strReason;  // in the host's words
};

class CLoginResultWatch : public QObject {
  Q_OBJECT

 public:
  explicit CLoginResultWatch(QObject* pParent);
  ~CLoginResultWatch() override;

  // A new group, open until CloseGroup.
  int OpenGroup();
  // The next login result of the device of |pRow| (a device whose login was started and
  // that is offline) counts for |iGroup|; |strName| names it in the report.
  void Watch(int iGroup, PanelModel::CAbstractTranscoderDeviceModel* pRow, const QString& strName);
  // No more devices join |iGroup|: its failures are reported once the last result is in.
  void CloseGroup(int iGroup);

 signals:
  // The failures of one group, in the order the devices joined it; never empty.
  void SignalLoginsFailed(const std::vector<TranscoderDevicePlugin::LoginFailure>& vecFailures);

 private:
  struct Watched {
    int iGroup = 0;
    int iOrder = 0;  // the place of the device in its group
    QString strName;
    QMetaObject::Connection connEvent;
    QMetaObject::Connection connGone;
  };
  struct Group {
    bool bClosed = false;
    int nWaiting = 0;
    int nJoined = 0;
    std::map<int, LoginFailure> mapFailures;  // by order of joining
  };

  void OnDeviceEvent(unsigned int dwDeviceID, const PanelModel::CTranscoderDeviceEvent& event);
  // The device's result is in: |pstrReason| says why its login failed; null when it logged
  // in, was deleted or is watched again.
  void Settle(unsigned int dwDeviceID, const QString* pstrReason);
  void FinishIfDone(int iGroup);

  std::map<unsigned int, Watched> m_mapWatched;  // by device ID
  std::map<int, Group> m_mapGroups;
  int m_iNextGroup = 1;
};

}  // namespace TranscoderDevicePlugin
