#pragma once
// JSON text written straight into a buffer, laid out as QJsonDocument::toJson(Indented) lays
// it out (four spaces a level, "name": value, an empty list or object over two lines, a line
// break at the end), so that a file reads as the files written before; or compact, on one
// line ended by a line break (a line of a JSON-lines file). The caller gives the members in
// the order they are to appear (QJsonObject's order is by name).
// Thread rules: one thread at a time per object.

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace TranscoderDevicePlugin {
namespace details {

class CJsonWriter {
 public:
  // Appends to |baOut|, which must outlive the writer; |baOut| holds the text once Finish
  // is called.
  enum class ELayout { kIndented, kCompact };
  explicit CJsonWriter(QByteArray& baOut, ELayout eLayout = ELayout::kIndented);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member: ASCII that needs no escape.
  void Name(const char* szName);
  void Integer(int64_t llValue);
  void Bool(bool bValue);
  void Null();
  // Texts: valid UTF-8; 8-bit bytes, each the character of the same number (U+0000-U+00FF);
  // ASCII that needs no escape (Base64, hex, the format's own words).
  void Utf8(const char* pText, size_t nLength);
  void Latin1(const uint8_t* pText, size_t nLength);
  void Ascii(const char* pText, size_t nLength);
  void Ascii(const char* szText);
  // The line break after the top-level value; |baOut| is then complete.
  void Finish();

 private:
  // Bytes go into room kept ahead in |m_baOut| (one QByteArray call per growth, not per
  // piece): the writer appends a few bytes at a time, megabytes in all.
  void Put(const char* pBytes, size_t nLength) {
    if (nLength > m_nRoom - m_nUsed) {
      Grow(nLength);
    }
    std::memcpy(m_pData + m_nUsed, pBytes, nLength);
    m_nUsed += nLength;
  }
  void Put(char c) { Put(&c, 1); }
  void Grow(size_t nLength);

  void BeforeValue();
  void Open(char cBracket);
  void Close(char cBracket);
  void Indent();
  void Escaped(uint8_t byCode);

  QByteArray& m_baOut;
  char* m_pData = nullptr;
  size_t m_nUsed = 0;
  size_t m_nRoom = 0;
  bool m_bCompact;
  std::vector<bool> m_vecEmpty;  // per open list or object: nothing in it yet
  bool m_bAfterName = false;
};

}  // namespace details
}  // namespace TranscoderDevicePlugin
