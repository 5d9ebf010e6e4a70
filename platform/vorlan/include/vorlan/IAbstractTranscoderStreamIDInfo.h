#pragma once
// One stream ID of a transcoder as the host reaches it (slots 18 to 27 after those of
// IAbstractDeviceElement). The host receives it from the plug-in's device manager and hands
// it back there for deletion. Callable from any host thread; observers are called on the
// notify loop.

#include <vorlan/IAbstractDeviceElement.h>
#include <vorlan/TranscoderStreamIDInfoRecord.h>
#include <vorlan/Types.h>

#include <cstdint>
#include <string>

namespace vorlan {

class IAbstractTranscoderStreamIDInfoObserver;

class IAbstractTranscoderStreamIDInfo : public IAbstractDeviceElement {
 public:
  virtual ID GetID() const = 0;                                                         // 18
  virtual std::string GetStreamIDName() const = 0;                                      // 19
  virtual std::string GetStreamID() const = 0;                                          // 20
  virtual int32_t GetCameraID() const = 0;                                              // 21
  virtual int32_t GetStreamIDIndex() const = 0;                                         // 22
  virtual bool IsPresent() const = 0;                                                   // 23
  virtual TranscoderStreamIDInfoRecord GetStreamIDInfo() const = 0;                     // 24
  virtual bool AddObserver(IAbstractTranscoderStreamIDInfoObserver* pObserver) = 0;     // 25
  virtual bool RemoveObserver(IAbstractTranscoderStreamIDInfoObserver* pObserver) = 0;  // 26
  // Returns once the observer is out of the list and no notification runs; never call it
  // from inside a notification of the same stream ID.
  virtual bool RemoveObserverSync(IAbstractTranscoderStreamIDInfoObserver* pObserver) = 0;  // 27
};

}  // namespace vorlan
