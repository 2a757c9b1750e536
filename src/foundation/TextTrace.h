#pragma once

// The exception text and the debug-trace entry points. They are
// free functions beside class Text. TraceText, TraceTextN and TraceMessage
// write nothing; DebugTrace writes to standard output but no code path of
// the system calls it.

#include "foundation/CString.h"

#include <exception>

// "other exception" for an exception object, "(null exception)" for null.
// The exception's own message is not used.
CString ExceptionText(const std::exception* e);

void TraceText(const CString& text);
void TraceTextN(const CString& text, int number);
void TraceMessage(const CString& text);

// Writes the text to standard output ("%ls") with every "\r\n" turned into "\n".
void DebugTrace(const CString& text);

// n >= 1 appends n spaces to the trace indentation, n <= 0 removes -n
// characters (down to empty). A nested call returns at once.
void TraceIndent(int n);
// The current trace indentation text.
const CString& TraceIndentText();
