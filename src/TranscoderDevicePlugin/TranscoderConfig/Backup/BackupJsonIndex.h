#pragma once
// A JSON text read in one pass into a flat list of its values in document order (16 bytes a
// value, texts left in place, unescaped only when asked for), for a reader that looks up
// what it needs and fills its records from there, without a QJsonDocument tree.
// It takes exactly the texts QJsonDocument::fromJson takes (a top-level object or list, at
// most 1024 levels deep, UTF-8 checked, Qt's number and escape rules) and a value reads as
// the QJsonValue would: the last of several members of one name counts, a text comes back as
// QJsonValue::toString gives it. A refused text gets QJsonDocument's error and byte offset.
// Thread rules: one thread at a time per object.

#include <QByteArray>
#include <QJsonParseError>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {
namespace details {

class CJsonIndex {
 public:
  enum class Kind : uint8_t { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };
  static constexpr uint32_t kNone = 0xFFFFFFFFu;  // no such value
  static constexpr int kMaxDepth = 1024;          // QJsonDocument's nesting limit

  // False when |baText| is no JSON document. Keeps a (shared) copy of |baText|.
  bool Parse(const QByteArray& baText);
  // Why the last Parse refused its text, as QJsonDocument::fromJson tells it.
  QJsonParseError Error() const;
  // The top-level object or list.
  static constexpr uint32_t Root() { return 0; }

  bool Is(uint32_t iValue, Kind eKind) const {
    return iValue != kNone && m_vecNodes[iValue].eKind == eKind;
  }
  // Elements of a list, members of an object.
  uint32_t Count(uint32_t iContainer) const { return m_vecNodes[iContainer].dwLength; }
  // The first element of a list (kNone when empty), the element after |iValue| (kNone after
  // the last of |iList|).
  uint32_t FirstElement(uint32_t iList) const;
  uint32_t NextElement(uint32_t iList, uint32_t iValue) const;
  double Number(uint32_t iValue) const { return m_vecNumbers[m_vecNodes[iValue].dwOffset]; }
  // A text value as QJsonValue::toString gives it.
  QString Text(uint32_t iValue) const;
  // The bytes of a text that is plain ASCII in the file (no escape), else false.
  bool AsciiText(uint32_t iValue, const char*& pText, size_t& nLength) const;
  // True when the text value is |szAscii|, character for character.
  bool TextIs(uint32_t iValue, const char* szAscii) const;

  // The values of the members named |names| (ASCII) of |iObject|, by the index of the name;
  // kNone for a name the object lacks. Looks through the object once; fastest when the
  // members come in the order of |names|.
  void FindMembers(uint32_t iObject, const std::vector<std::string>& names,
                   uint32_t* pValues) const;

 private:
  struct Node {
    uint32_t dwOffset = 0;  // text: first byte after the quote; number: index in m_vecNumbers
    uint32_t dwLength = 0;  // text: its bytes in the file; list, object: elements, members
    uint32_t dwEnd = 0;     // the index after this value and everything inside it
    Kind eKind = Kind::kNull;
    uint8_t byFlags = 0;  // kEscaped, kAscii for texts
  };
  static_assert(sizeof(Node) == 16, "one value in 16 bytes");
  static constexpr uint8_t kEscaped = 1;  // holds a backslash escape
  static constexpr uint8_t kAscii = 2;    // every byte below 0x80, no escape

  uint32_t Push(Kind eKind, uint32_t dwOffset);
  // Records why the text is refused (where: the current position, as Qt's) and gives false.
  bool Fail(QJsonParseError::ParseError eError) {
    m_eError = eError;
    return false;
  }
  bool EatSpace();
  char NextToken();
  bool ParseObject();
  bool ParseArray();
  bool ParseMember();
  bool ParseValue();
  bool ParseNumber();
  bool ParseString();
  bool ScanUtf8();
  bool ScanEscape();
  // |iKey|'s name compared with an ASCII name.
  bool KeyIs(uint32_t iKey, const std::string& strName) const;
  // Objects of more members than this have Qt's sort decide which repeated member counts.
  static constexpr uint32_t kStableSortMembers = 16;
  void FindRepeatedMembers(uint32_t iObject, const std::vector<std::string>& names,
                           uint32_t* pValues) const;
  int CompareKeys(uint32_t iA, uint32_t iB) const;
  int CompareUtf8WithUtf16(uint32_t iUtf8, uint32_t iUtf16) const;

  QByteArray m_baText;
  const char* m_pText = nullptr;
  size_t m_nSize = 0;
  size_t m_nAt = 0;
  int m_iDepth = 0;
  QJsonParseError::ParseError m_eError = QJsonParseError::NoError;
  std::vector<Node> m_vecNodes;
  std::vector<double> m_vecNumbers;
};

}  // namespace details
}  // namespace TranscoderDevicePlugin
