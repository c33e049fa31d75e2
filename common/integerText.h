// Integers written in text, read as "%d" reads them.
#ifndef COMMON_INTEGER_TEXT_H
#define COMMON_INTEGER_TEXT_H

namespace common {

// The decimal integer at the start of `text` (leading white space and a sign
// allowed, anything after the digits ignored), held at the bounds of the int
// range when it lies past them, so that range checks reject it. False, with
// `value` unchanged, when the text does not start with a number.
bool readClampedInt(const char* text, int& value);

}  // namespace common

#endif
