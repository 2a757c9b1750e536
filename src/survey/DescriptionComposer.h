#pragma once

// The sentence composer: turns a selection text (the codes "{key}" of the
// chosen phrases, then the bracketed sub-descriptions "[key:...:key]") into
// the description sentence of a room item. Within a section the phrases come
// in table order, whatever the order they were chosen in; the block markers
// of the tables ("<", "<AND", "<LIST", "<WITH", ">") join them; count
// phrases ("*2*") set the plural endings and become number words; a
// sub-description is composed where its SubLink phrase stands.
//
// The sentence is lower case except for KeepCaps phrases and may still hold
// "~s~", "*p*" and "*w*" for the panel and the plan labels to resolve. Every
// pass is bounded, so no text makes it loop for ever.

#include "foundation/CString.h"

#include "survey/Forward.h"

// The contents are used to find (and on first use parse) the sections that
// the codes name.
CString ComposeDescription(CContents& contents, const CString& strSelection);
