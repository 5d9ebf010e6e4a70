#pragma once
// A stream media server known to the host. The host owns it; read-only for plug-ins.

#include <vorlan/Types.h>

#include <string>

namespace vorlan {

class IStreamMediaServer {
 public:
  virtual ID GetID() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetAddress() const = 0;
  virtual unsigned GetPort() const = 0;
  virtual int GetMode() const = 0;

 protected:
  ~IStreamMediaServer() = default;
};

}  // namespace vorlan
