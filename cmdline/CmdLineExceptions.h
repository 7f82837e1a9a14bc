#pragma once
#include <exception>

namespace velmora {

// The four ways a command line can be malformed. Each carries only its fixed
// text; callers catch them as std::exception and show what().

class UnknownParameterException : public std::exception {
public:
    const char* what() const noexcept override { return "Unknown parameters are used"; }
};

class ValueExpectedException : public std::exception {
public:
    const char* what() const noexcept override { return "Value was expected, but none was given"; }
};

class WrongTypeException : public std::exception {
public:
    const char* what() const noexcept override { return "Wrong parameter type is used"; }
};

class DoubleParametersException : public std::exception {
public:
    const char* what() const noexcept override { return "Parameters are used twice"; }
};

}  // namespace velmora
