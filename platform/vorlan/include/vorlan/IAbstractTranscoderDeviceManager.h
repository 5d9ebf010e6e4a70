#pragma once
// The host's view of the transcoder device manager. Its operations are declared with the
// domain model; until then the host only receives the pointer.

namespace vorlan {

class IAbstractTranscoderDeviceManager;

}  // namespace vorlan
