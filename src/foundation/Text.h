#pragma once

// Static text utilities: string operations, number, length and area texts,
// colours, HTML entities, postcodes, dates and UTF-8.

#include "foundation/CString.h"
#include "foundation/Units.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

class Text {
public:
    Text() = delete;

    // ---- string operations, colours, entities, postcodes, dates, UTF-8 ----
    //
    // String operations in TextStrings.cpp, codecs in TextCodecs.cpp. Most
    // operations have a CString overload and a std::wstring overload with the
    // same behaviour, except trimming: the CString overload trims only U+0020,
    // the wide-string overload every C-locale white-space character (space,
    // \t, \n, \v, \f, \r). Positions and counts are int; -1 means not found.
    // Calling an overloaded operation with only wide literals is ambiguous:
    // wrap one argument in CString(...). The trace and exception-text free
    // functions are in foundation/TextTrace.h.

    // Splitting and taking apart. The separator must not be empty (an empty
    // one gives the whole text as the only part). maxParts 0 = no limit.
    static std::vector<CString> m_Split(const CString& text, const CString& separator, unsigned maxParts = 0);
    static std::vector<std::wstring> m_Split(const std::wstring& text, const std::wstring& separator,
                                             unsigned maxParts = 0);
    static std::pair<CString, CString> m_SplitAtFirst(const CString& text, const CString& separator);
    static std::pair<std::wstring, std::wstring> m_SplitAtFirst(const std::wstring& text,
                                                                const std::wstring& separator);
    // "k=v&k2=v2" -> map; a repeated key keeps its first value; no decoding.
    static std::map<CString, CString> m_ParseQuery(const CString& text);
    static std::map<std::wstring, std::wstring> m_ParseQuery(const std::wstring& text);
    // The Take operations return a piece and leave the remainder in `text`.
    static CString m_TakeLine(CString& text);
    static std::wstring m_TakeLine(std::wstring& text);
    // Empty separators mean the default " ,;:-".
    static CString m_TakeToken(CString& text, const CString& separators, bool dropSeparator);
    static std::wstring m_TakeToken(std::wstring& text, const std::wstring& separators, bool dropSeparator);
    static CString m_TakeQuoted(CString& text);
    static std::wstring m_TakeQuoted(std::wstring& text);
    static CString m_TakeNumberText(CString& text);
    static std::wstring m_TakeNumberText(std::wstring& text);
    // maxLength -1 = no limit.
    static CString m_LineBefore(const CString& text, int position, int maxLength);
    static std::wstring m_LineBefore(const std::wstring& text, int position, int maxLength);
    static CString m_LineOf(const CString& text, const CString& search, int maxLength);
    static std::wstring m_LineOf(const std::wstring& text, const std::wstring& search, int maxLength);

    // Tests.
    static bool m_StartsWith(const CString& text, const CString& prefix);
    static bool m_StartsWith(const std::wstring& text, const std::wstring& prefix);
    static bool m_StartsWithNoCase(const CString& text, const CString& prefix);
    static bool m_EndsWith(const std::wstring& text, const std::wstring& suffix);
    static bool m_IsNumber(const CString& text);
    static bool m_IsNumber(const std::wstring& text);
    static bool m_IsDecimal(const CString& text);
    static bool m_IsDecimal(const std::wstring& text);
    static bool m_StartsWithLetter(const CString& text);
    static bool m_StartsWithLetter(const std::wstring& text);
    static bool m_StartsWithSeparator(const CString& text);
    static bool m_StartsWithSeparator(const std::wstring& text);
    static bool m_HasUsableFirstLine(const CString& text);

    // Searching.
    static int m_FindLast(const CString& text, const CString& search);
    static int m_FindLast(const std::wstring& text, const std::wstring& search);
    // n counts from 1; overlapping occurrences count; n <= 0 gives -1.
    static int m_FindNth(const CString& text, const CString& search, int n);
    static int m_FindNth(const std::wstring& text, const std::wstring& search, int n);
    // Non-overlapping: each search resumes after the previous hit. An empty
    // search text gives 0.
    static int m_CountOccurrences(const CString& text, const CString& search);

    // Reshaping.
    static CString m_Right(const CString& text, int count);
    static CString m_CapitaliseFirst(const CString& text);
    static std::wstring m_CapitaliseFirst(const std::wstring& text);
    static CString m_QuoteToEntity(const CString& text);
    static std::wstring m_QuoteToEntity(const std::wstring& text);
    static CString m_EntityToQuote(const CString& text);
    static std::wstring m_EntityToQuote(const std::wstring& text);
    static CString m_IntList2String(const std::vector<int>& values);
    static CString m_StringList2String(const std::vector<CString>& texts);
    static std::wstring m_StringList2String(const std::vector<std::wstring>& texts);
    static CString m_TidyLineBreaks(const CString& text);

    // Wording placeholders of hint texts (%tap%, %tapped%, %tapping%, %pen%).
    static CString m_ApplyWording(const CString& text);
    [[nodiscard]] static CString m_ReplaceWording(const CString& text, const CString& placeholder,
                                                  const CString& word, bool withCapitals);

    // Colours. m_String2Colour answers 0xAARRGGBB, m_String2RGB
    // 0x00BBGGRR.
    static uint32_t m_String2Colour(const CString& text);
    static uint32_t m_String2Colour(const std::wstring& text);
    static uint32_t m_String2Colour(const wchar_t* text);
    static uint32_t m_String2RGB(const CString& text);
    static uint32_t m_String2RGB(const std::wstring& text);
    static uint32_t m_String2RGB(const wchar_t* text);
    static CString m_RGB2String(uint32_t rgb);   // "rrggbb"
    static CString m_ARGB2String(uint32_t argb); // "aarrggbb" of 0xAABBGGRR
    static CString m_Int2HexString(int value);   // "0x%x"

    // HTML and XML escaping (the quote escaping is m_QuoteToEntity above).
    static CString m_ConvertHtmlEntities(const CString& text, bool escapeAngleBrackets);
    static std::wstring m_ConvertHtmlEntities(const std::wstring& text, bool escapeAngleBrackets);

    // Postcodes.
    static CString m_PostcodePattern(const CString& text);
    static std::wstring m_PostcodePattern(const std::wstring& text);
    static CString m_NormaliseGBPostcode(const CString& text);
    static std::wstring m_NormaliseGBPostcode(const std::wstring& text);
    static bool m_IsValidPostcode(const CString& postcode, const CString& country);
    static bool m_IsValidPostcode(const std::wstring& postcode, const std::wstring& country);

    // Dates and times, in local time.
    static CString m_FormatTime(std::time_t time, const CString& format);
    static std::wstring m_FormatTime(std::time_t time, const std::wstring& format);
    static CString m_FormatTime(std::time_t time, const wchar_t* format);
    static CString m_TimeStamp(std::time_t time); // "%Y%m%d %H:%M:%S"
    static CString m_Now();

    // UTF-8 <-> wide text (UTF-32, one code point per wchar_t).
    // Both directions throw std::range_error ("wstring_convert: to_bytes
    // error" / "wstring_convert: from_bytes error") on a code point above
    // U+10FFFF or a surrogate, or on bytes that are not valid UTF-8. No
    // byte-order mark handling: EF BB BF decodes to U+FEFF.
    // The CString overload converts up to the first zero character; the
    // wide-string overload converts every character.
    static std::string m_ToUtf8(const CString& text);
    static std::string m_ToUtf8(const std::wstring& text);
    static std::string m_ToUtf8(const wchar_t* text); // up to the terminating zero
    // The byte-string overload converts every byte (a zero byte gives U+0000);
    // the pointer overload stops at the terminating zero byte.
    static CString m_FromUtf8(const std::string& bytes);
    static CString m_FromUtf8(const char* bytes);


    // A 32-bit fingerprint used to notice that a text has changed:
    // h := h * 33 + code point for each character, modulo 2^32.
    static uint32_t m_Hash(const CString& text);
    // The text between the first "<tag>" and the next "</tag>" after it;
    // empty when either is missing.
    static CString m_GetTagValue(const CString& text, const CString& tag);
    // ---- end string operations ----

    // ---- numbers, lengths and areas ----
    //
    // TextNumbers.cpp. The number operations take their text as
    // const std::wstring&, so a CString, a std::wstring and a wide literal
    // are all accepted without ambiguity; texts are returned as CString,
    // which converts to std::wstring. Formatting follows printf-style
    // directives in the classic locale and throws the formatter's errors
    // (bad format string, too many or too few arguments) to the caller.
    // Conversions from text never throw: an unreadable text gives 0.

    // Integers and decimals.
    static CString m_Int2String(int value);                       // "%d"
    static int m_String2Int(const std::wstring& text);            // whole text, else 0
    static double m_String2Double(const std::wstring& text);      // whole text, else 0.0
    // "0x" + hex digits (lower-case x, longer than 2 characters), else an
    // unsigned 32-bit decimal; 0 when unreadable.
    static int m_HexString2Int(const std::wstring& text);
    static int m_HexDigitValue(wchar_t c);                        // 0..15; a non-digit gives 15
    static int m_HexByte(const std::wstring& text);               // first two characters; a missing one counts as 15
    static uint32_t m_HexValue(const std::wstring& text);         // wraps at 32 bits
    static CString m_Double2String(int decimals, double value);   // "%.<decimals>f"
    static CString m_Format(const std::wstring& format, double a);
    static CString m_Format(const std::wstring& format, double a, double b);
    static CString m_Format(const std::wstring& format, double a, double b, double c);
    static CString m_Format(const std::wstring& format, double a, double b, double c, double d);
    static CString m_Format(const std::wstring& format, int a);
    static CString m_Format(const std::wstring& format, int a, int b);
    static CString m_Format(const std::wstring& format, int a, int b, int c);
    static CString m_Format(const std::wstring& format, int a, int b, int c, int d);
    static CString m_Format(const std::wstring& format, int a, int b, int c, int d, int e);
    // Radians; snaps to k * pi/8 (k = -16..15) when within 1e-4 of it.
    static double m_String2Angle(const std::wstring& text);
    // Split off the leading number text (m_TakeNumberText), leaving the rest
    // in `text`, and convert it; 0 when it cannot be converted.
    static uint32_t m_TakeUnsigned(CString& text);
    static uint32_t m_TakeUnsigned(std::wstring& text);
    static int m_TakeInt(CString& text);
    static int m_TakeInt(std::wstring& text);
    static double m_TakeDouble(CString& text);
    static double m_TakeDouble(std::wstring& text);

    // Lengths in millimetres. `metric` 1 means metres ("3.20m", coarse
    // "3.2m"); any other value feet and inches ("10'6\"", coarse inches in
    // steps of 3).
    static CString m_Length2String(int mm, int metric, bool coarse);
    // The same in the plan's units.
    static CString m_Length2String(int mm, Quorin::Units units, bool coarse);
    // "<first> x <second>"; largestFirst puts the larger length first.
    static CString m_Size2String(int firstMM, int secondMM, int metric, bool coarse, bool largestFirst);
    // Size texts of a room title, height first: two lines (metres, then
    // feet and inches in parentheses) when both units are shown, else one.
    static std::vector<CString> m_SizeLines(int widthMM, int heightMM, bool metresOnly, bool showMetres,
                                            bool showFeet, bool coarse, bool largestFirst, Quorin::Units units);
    // Two lines "<height> <height caption>" and "x <width> <width caption>".
    static std::vector<CString> m_SizeLinesWithCaptions(int widthMM, int heightMM, const CString& widthCaption,
                                                        const CString& heightCaption, bool metresOnly,
                                                        bool showMetres, bool showFeet, bool coarse,
                                                        bool largestFirst, Quorin::Units units);
    // Metres as text, empty for 0 when blankIfZero, "m" appended when asked.
    static CString m_Metres2String(int mm, const CString& format, bool blankIfZero, bool appendM);
    static CString m_Metres2String(int mm, int decimals, bool blankIfZero, bool appendM); // "%2.<n>f"
    static CString m_Metres2String(int mm, bool blankIfZero, bool appendM);               // "%2.2f"
    static CString m_Metres2String(int mm);                                               // "%2.2f"
    // A format literal would otherwise silently pick the blankIfZero overload.
    static CString m_Metres2String(int mm, const wchar_t* format, bool) = delete;
    // Typed metres to millimetres, read from the leading number (leading
    // white space skipped, 0 when there is none) and converted from its
    // decimal digits exactly, dropping anything below a millimetre:
    // "2.01" gives 2010. A value outside the 32-bit range gives INT_MIN.
    static int m_Metres2MM(const CString& text);
    // Typed feet and inches ("5'6") to millimetres; inches are at most 11.
    // A value outside the 32-bit range gives INT_MIN.
    static int m_FeetInches2MM(const CString& text);
    // Nearest multiple, halves away from zero (kept within the int range).
    static int m_RoundMM1000(int mm);
    static int m_RoundMM100(int mm);
    static int m_RoundMM10(int mm);

    // Areas (CArea, square millimetres, see foundation/Area.h) as square metres.
    static CString m_Area2String(const class CArea& area, const CString& format, bool blankIfZero);
    static CString m_Area2String(const CArea& area, bool blankIfZero); // "%2.2f"
    static CString m_Area2String(const CArea& area);                   // "%2.2f"
    static CString m_Area2String(const CArea& area, const wchar_t* format) = delete;
    // "<text>m²"; an empty text stays empty.
    static CString m_AddSquareMetres(const CString& numberText);
    static CString m_SquaredSign(); // "²"

    // ---- end numbers ----
};
