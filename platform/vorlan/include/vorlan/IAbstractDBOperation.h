#pragma once
// The host lists and imports a plug-in's database files through this interface.
// Called on the GUI thread.

#include <string>
#include <vector>

class QString;

namespace vorlan {

class IAbstractDBOperation {
 public:
  virtual ~IAbstractDBOperation() = default;                        // slot 0
  virtual bool ImportDB(const QString& strPath) = 0;                // slot 1
  virtual void GetDBNames(std::vector<std::string>& vecNames) = 0;  // slot 2
};

}  // namespace vorlan
