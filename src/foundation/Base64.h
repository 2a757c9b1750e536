#pragma once

// Base64 with the standard alphabet and "=" padding, over narrow bytes.
// Callers convert between wide text and UTF-8 themselves.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CBase64 {
public:
    CBase64() = default;

    // Encodes count bytes; GetText then returns the zero-terminated text.
    void Encode(const unsigned char* bytes, size_t count);
    // Decodes count characters; GetData and m_nDataLength then give the
    // bytes. White space (bytes 7 to 13 and the space) is skipped. A
    // character outside the alphabet (and "=") fails the decoding: false,
    // no bytes, and m_strFailure names the failure.
    bool Decode(const char* text, size_t count);
    // Decodes a zero-terminated text; a null pointer does nothing.
    bool DecodeString(const char* text);

    // The failure of the last decoding, empty when it succeeded.
    static constexpr const char* kOutsideAlphabet = "Base64-CharacterOutsideAlphabet";

    const unsigned char* GetData() const { return m_Data.data(); }
    const char* GetText() const { return reinterpret_cast<const char*>(m_Text.data()); }

    std::vector<unsigned char> m_Data;
    std::vector<unsigned char> m_Text;
    uint64_t m_nDataLength = 0;
    uint64_t m_nTextLength = 0;
    std::string m_strFailure;

private:
    static void m_Prepare(std::vector<unsigned char>& buffer, uint64_t& length, size_t count);
};
