#pragma once
#include <exception>

#include "res/TranslatableText.h"

namespace velmora {

// The four ways a command line can be malformed. Each carries only its fixed
// English text; callers catch them as std::exception and show what(), said in
// the user's words (context "CommandLine").

class UnknownParameterException : public std::exception {
public:
    const char* what() const noexcept override {
        return VELMORA_TR_NOOP("CommandLine", "Unknown parameters are used");
    }
};

class ValueExpectedException : public std::exception {
public:
    const char* what() const noexcept override {
        return VELMORA_TR_NOOP("CommandLine", "Value was expected, but none was given");
    }
};

class WrongTypeException : public std::exception {
public:
    const char* what() const noexcept override {
        return VELMORA_TR_NOOP("CommandLine", "Wrong parameter type is used");
    }
};

class DoubleParametersException : public std::exception {
public:
    const char* what() const noexcept override {
        return VELMORA_TR_NOOP("CommandLine", "Parameters are used twice");
    }
};

}  // namespace velmora
