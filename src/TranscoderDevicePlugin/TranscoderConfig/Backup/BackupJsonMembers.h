#pragma once
// What a reader of a JSON file finds its way with: the path of a member (text for an error
// only), the names it reads an object for, and the members of one object found in one pass.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "BackupFields.h"
#include "BackupFileCommon.h"
#include "BackupJsonIndex.h"

namespace TranscoderDevicePlugin {
namespace details {

// The JSON path of a member ("streams[3].params.resolution"), made into text for an error
// only.
struct JsonPath {
  const JsonPath* pParent;
  const char* szName;  // null: the element |iIndex| of the parent list
  size_t iIndex;

  JsonPath Member(const char* szMember) const { return JsonPath{this, szMember, 0}; }
  JsonPath Element(size_t iElement) const { return JsonPath{this, nullptr, iElement}; }
  QString Text() const {
    const QString strParent = pParent != nullptr ? pParent->Text() : QString();
    if (szName == nullptr) {
      return strParent + QStringLiteral("[%1]").arg(iIndex);
    }
    return strParent.isEmpty() ? QString::fromLatin1(szName)
                               : strParent + '.' + QLatin1String(szName);
  }
};

// The members an object is read for, in the file's order, and where each was found.
class CObjectNames {
 public:
  explicit CObjectNames(std::initializer_list<const char*> names)
      : m_vecNames(names.begin(), names.end()) {}
  explicit CObjectNames(const std::vector<RecordMember>& members) {
    for (const RecordMember& member : members) {
      m_vecNames.emplace_back(member.szName);
    }
  }
  size_t Slot(const char* szName) const {
    return static_cast<size_t>(std::find(m_vecNames.begin(), m_vecNames.end(), szName) -
                               m_vecNames.begin());
  }
  const std::vector<std::string>& Names() const { return m_vecNames; }
  // The slot of each field of |table|.
  std::vector<size_t> Slots(const FieldTable& table) const {
    std::vector<size_t> vecSlots;
    for (size_t i = 0; i < table.nCount; ++i) {
      vecSlots.push_back(Slot(table.pFields[i].szName));
    }
    return vecSlots;
  }

 private:
  std::vector<std::string> m_vecNames;
};

constexpr size_t kMaxMembers = 24;  // of any object read

// The members of one object, found in one pass over it.
class CMembers {
 public:
  CMembers(const CJsonIndex& index, uint32_t iObject, const CObjectNames& names) {
    Q_ASSERT(names.Names().size() <= kMaxMembers);
    index.FindMembers(iObject, names.Names(), m_adwValues.data());
  }
  uint32_t operator[](size_t nSlot) const { return m_adwValues[nSlot]; }

 private:
  std::array<uint32_t, kMaxMembers> m_adwValues{};
};

}  // namespace details
}  // namespace TranscoderDevicePlugin
