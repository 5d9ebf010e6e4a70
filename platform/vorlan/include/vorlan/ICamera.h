/*
 * Gives plug-ins read access to one host camera plus one writable link: slot 23 answers the ID of
 * the stream-ID entity made for it, -1 when there is none, and slot 24 stores that ID.
 */
#pragma once
// A host camera. The host owns it; the plug-in reads it and records which stream-ID
// entity was made for it. Operations are in the host's slot order (1 to 24).

#include <vorlan/Types.h>

#include <QString>

namespace vorlan {

// Declaration order is the slot order the host relies on, so inserting, removing or reordering a
// method shifts every later slot.
class ICamera {
 public:
  virtual ID GetID() const = 0;                    // 1
  virtual QString GetName() const = 0;             // 2
  virtual int GetType() const = 0;                 // 3: 2 = channel-zero camera
  virtual int GetChannelNo() const = 0;            // 4
  virtual int GetStreamType() const = 0;           // 5: 1 = sub stream
  virtual int GetTransportProtocol() const = 0;    // 6
  virtual int GetStreamMediaServerID() const = 0;  // 7: -1 = none
  virtual ID GetDeviceID() const = 0;              // 8
  virtual QString GetDeviceName() const = 0;       // 9
  virtual int GetDeviceCompanyType() const = 0;    // 10
  // Fills the caller's record instead of returning one.
  virtual void GetDeviceLoginInfo(DeviceLoginInfo& struInfo) const = 0;  // 11
  virtual ID GetAreaID() const = 0;                                      // 12
  virtual bool IsOnline() const = 0;                                     // 13
  virtual int GetCameraIndex() const = 0;                                // 14
  virtual QString GetDescription() const = 0;                            // 15
  virtual int GetRecordType() const = 0;                                 // 16
  virtual bool HasAudio() const = 0;                                     // 17
  virtual bool HasPTZ() const = 0;                                       // 18
  virtual int GetResolution() const = 0;                                 // 19
  virtual int GetBitrate() const = 0;                                    // 20
  virtual int GetFrameRate() const = 0;                                  // 21
  virtual int GetVideoEncodeType() const = 0;                            // 22
  virtual int GetStreamIDInfoID() const = 0;                             // 23: -1 = none
  virtual void SetStreamIDInfoID(int iStreamIDInfoID) = 0;               // 24

 protected:
  // Protected and non-virtual, so a plug-in cannot delete a camera through this pointer; it is
  // handed back through the group manager's ReleaseCamera.
  ~ICamera() = default;
};

}  // namespace vorlan
