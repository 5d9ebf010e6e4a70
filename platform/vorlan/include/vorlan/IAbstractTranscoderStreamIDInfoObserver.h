#pragma once
// The host's observer of one stream ID of a transcoder. Called on the notify loop's thread
// only, one record at a time.

#include <vorlan/Types.h>

#include <cstdint>

namespace vorlan {

class IAbstractTranscoderStreamIDInfoObserver {
 public:
  // Types: 0 the device reports the stream ID, 1 it no longer does (or logged out),
  // 2 the stream ID was removed.
  struct Param {
    ID StreamIDInfoID = 0;
    int32_t Type = 0;
  };

  virtual void UpdateTranscoderStreamIDInfoState(const Param& struParam) = 0;  // slot 0

 protected:
  ~IAbstractTranscoderStreamIDInfoObserver() = default;
};

}  // namespace vorlan
