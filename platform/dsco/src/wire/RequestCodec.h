#pragma once
// Payloads of CHALLENGE, CHALLENGE_ANSWER, SET_NET_PARAM and RESET_PASSWORD. The encoders
// append the proof; the decoders hand back the signed bytes and the proof for the device
// side (the test fake and the simulator) to check.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "WireLayout.h"

namespace Dsco::wire {

using CNonce = std::array<uint8_t, kNonceSize>;

struct SChallenge {
  uint8_t byPurpose = 0;
  std::string strIdentity;  // MAC text (net param) or serial number (reset)
};

struct SNetParamRequest {
  CNonce arrNonce{};
  uint16_t wPort = 0;
  std::string strMac;
  std::string strAddress;
  std::string strMask;
  std::string strGateway;
};

struct SResetRequest {
  CNonce arrNonce{};
  std::string strSerial;
};

// What a signed request carries besides its fields.
struct SSigned {
  SByteSpan struSigned;             // the payload bytes before the proof
  const uint8_t* pProof = nullptr;  // kProofSize bytes
};

bool EncodeChallenge(const SChallenge& struIn, std::vector<uint8_t>& vecPayload);
bool DecodeChallenge(SByteSpan struPayload, SChallenge& struOut);

void EncodeChallengeAnswer(uint8_t byPurpose, const CNonce& arrNonce,
                           std::vector<uint8_t>& vecPayload);
bool DecodeChallengeAnswer(SByteSpan struPayload, uint8_t& byPurpose, CNonce& arrNonce);

// strKey is the password / security code: it only keys the proof.
bool EncodeNetParamRequest(const SNetParamRequest& struIn, const std::string& strKey,
                           std::vector<uint8_t>& vecPayload);
bool DecodeNetParamRequest(SByteSpan struPayload, SNetParamRequest& struOut, SSigned& struSig);

bool EncodeResetRequest(const SResetRequest& struIn, const std::string& strKey,
                        std::vector<uint8_t>& vecPayload);
bool DecodeResetRequest(SByteSpan struPayload, SResetRequest& struOut, SSigned& struSig);

}  // namespace Dsco::wire
