#pragma once
// A change of one transcoder device, as the device models receive it on the GUI thread.

#include <PanelModel/PanelModelExport.h>

#include <QMetaType>

namespace PanelModel {

class PANELMODEL_EXPORT CTranscoderDeviceEvent {
 public:
  // Event types: logged in, login failed (with the error pair), logged out, modified.
  static constexpr int kLoggedIn = 1;
  static constexpr int kLoginFailed = 2;
  static constexpr int kLoggedOut = 3;
  static constexpr int kModified = 8;

  CTranscoderDeviceEvent() = default;
  CTranscoderDeviceEvent(int iType, int iFirstError, int iSecondError)
      : m_iType(iType), m_iFirstError(iFirstError), m_iSecondError(iSecondError) {}

  int GetType() const { return m_iType; }
  // The error module and the error code of a failed login; 0 otherwise.
  int GetFirstError() const { return m_iFirstError; }
  int GetSecondError() const { return m_iSecondError; }

  // Makes the type known to queued connections; safe to call more than once.
  static void RegisterMetaType();

 private:
  int m_iType = 0;
  int m_iFirstError = 0;
  int m_iSecondError = 0;
};

}  // namespace PanelModel

Q_DECLARE_METATYPE(PanelModel::CTranscoderDeviceEvent)
