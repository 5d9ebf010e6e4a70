#include "StreamIDTable.h"

#include <functional>
#include <utility>

#include "TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

size_t CStreamIDTable::HashOf(const std::string& strStreamID) {
  return std::hash<std::string>()(strStreamID);
}

bool CStreamIDTable::Append(const StreamIDRef& srStreamID) {
  const vorlan::ID id = srStreamID->GetID();
  if (!m_mapPlaceByID.emplace(id, static_cast<uint32_t>(m_vecOrder.size())).second) {
    return false;
  }
  m_vecOrder.push_back(srStreamID);
  m_mapIDsByHash.emplace(HashOf(srStreamID->GetStreamID()), id);
  return true;
}

bool CStreamIDTable::Erase(const StreamIDRef& srStreamID) {
  const vorlan::ID id = srStreamID->GetID();
  const auto itPlace = m_mapPlaceByID.find(id);
  if (itPlace == m_mapPlaceByID.end() || m_vecOrder[itPlace->second] != srStreamID) {
    return false;
  }
  const uint32_t nPlace = itPlace->second;
  m_mapPlaceByID.erase(itPlace);
  const auto range = m_mapIDsByHash.equal_range(HashOf(srStreamID->GetStreamID()));
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == id) {
      m_mapIDsByHash.erase(it);
      break;
    }
  }
  m_vecOrder[nPlace] = StreamIDRef();
  ++m_nHoles;
  // Holes at the end are dropped at once; the others wait to be closed together.
  while (!m_vecOrder.empty() && !m_vecOrder.back()) {
    m_vecOrder.pop_back();
    --m_nHoles;
  }
  if (m_nHoles > m_mapPlaceByID.size()) {
    CloseHoles();
  }
  return true;
}

void CStreamIDTable::CloseHoles() {
  uint32_t nTo = 0;
  for (StreamIDRef& srStreamID : m_vecOrder) {
    if (!srStreamID) {
      continue;
    }
    m_mapPlaceByID[srStreamID->GetID()] = nTo;
    if (&m_vecOrder[nTo] != &srStreamID) {
      m_vecOrder[nTo] = std::move(srStreamID);
    }
    ++nTo;
  }
  m_vecOrder.resize(nTo);
  m_nHoles = 0;
}

CStreamIDTable::StreamIDRef CStreamIDTable::Find(vorlan::ID id) const {
  const auto it = m_mapPlaceByID.find(id);
  return it != m_mapPlaceByID.end() ? m_vecOrder[it->second] : StreamIDRef();
}

CStreamIDTable::StreamIDRef CStreamIDTable::FindByStreamID(const std::string& strStreamID) const {
  const auto range = m_mapIDsByHash.equal_range(HashOf(strStreamID));
  const StreamIDRef* pFirst = nullptr;
  uint32_t nFirstPlace = 0;
  for (auto it = range.first; it != range.second; ++it) {
    const uint32_t nPlace = m_mapPlaceByID.at(it->second);
    const StreamIDRef& srStreamID = m_vecOrder[nPlace];
    if ((pFirst == nullptr || nPlace < nFirstPlace) && srStreamID->GetStreamID() == strStreamID) {
      pFirst = &srStreamID;
      nFirstPlace = nPlace;
    }
  }
  return pFirst != nullptr ? *pFirst : StreamIDRef();
}

void CStreamIDTable::CopyTo(std::vector<StreamIDRef>& vecOut) const {
  vecOut.clear();
  vecOut.reserve(Size());
  ForEach([&vecOut](const StreamIDRef& srStreamID) { vecOut.push_back(srStreamID); });
}

std::vector<CStreamIDTable::StreamIDRef> CStreamIDTable::TakeAll() {
  std::vector<StreamIDRef> vecTaken;
  CopyTo(vecTaken);
  m_vecOrder.clear();
  m_nHoles = 0;
  m_mapPlaceByID.clear();
  m_mapIDsByHash.clear();
  return vecTaken;
}

}  // namespace TranscoderDevicePlugin
