#pragma once

// Base64 with the standard alphabet and "=" padding, over narrow bytes.
// Callers convert between wide text and UTF-8 themselves.

#include <cstddef>
#include <cstdint>
#include <vector>

class CBase64 {
public:
    CBase64() = default;

    // Encodes count bytes; GetText then returns the zero-terminated text.
    void Encode(const unsigned char* bytes, size_t count);
    // Decodes count characters; GetData and m_nDataLength then give the
    // bytes. White space (bytes 7 to 13 and the space) is skipped.
    void Decode(const char* text, size_t count);
    // Decodes a zero-terminated text; a null pointer does nothing.
    void DecodeString(const char* text);

    const unsigned char* GetData() const { return m_Data.data(); }
    const char* GetText() const { return reinterpret_cast<const char*>(m_Text.data()); }

    std::vector<unsigned char> m_Data;
    std::vector<unsigned char> m_Text;
    uint64_t m_nDataLength = 0;
    uint64_t m_nTextLength = 0;

private:
    static void m_Prepare(std::vector<unsigned char>& buffer, uint64_t& length, size_t count);
};
