// Numbers written in text: read as "%d" reads them, or as a whole field.
#ifndef COMMON_INTEGER_TEXT_H
#define COMMON_INTEGER_TEXT_H

namespace common {

// The decimal integer at the start of `text` (leading white space and a sign
// allowed, anything after the digits ignored), held at the bounds of the int
// range when it lies past them, so that range checks reject it. False, with
// `value` unchanged, when the text does not start with a number.
bool readClampedInt(const char* text, int& value);

// A field that is a decimal integer from lo to hi and nothing else (no
// leading white space, nothing after the digits). False, with `value`
// unchanged, otherwise.
bool readWholeLong(const char* text, long lo, long hi, long& value);

// A field that is a finite decimal number and nothing else. False, with
// `value` unchanged, otherwise.
bool readWholeDouble(const char* text, double& value);

}  // namespace common

#endif
