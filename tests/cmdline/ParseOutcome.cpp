/*
 * Turns the end of a parse into a value a test can compare. ParseOutcome calls Parse inside a try
 * block, and the type of whatever is thrown picks the Outcome; OutcomeName gives such a value a
 * text, the exception's class name for the four parser errors.
 */
#include "tests/cmdline/ParseOutcome.h"

#include <exception>

namespace velmora {

void PrintTo(const CmdLineParam& param, std::ostream* os) {
    *os << "{name \"" << param.m_strName << "\", value \"" << param.m_strValue << "\", takes value "
        << param.m_bTakesValue << ", type " << param.m_nType << "}";
}

}  // namespace velmora

namespace velmora::testing {

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Ok: return "no error";
    case Outcome::Unknown: return "UnknownParameterException";
    case Outcome::ValueExpected: return "ValueExpectedException";
    case Outcome::WrongType: return "WrongTypeException";
    case Outcome::Double: return "DoubleParametersException";
    case Outcome::Other: return "another exception";
    }
    // Reached only by a value outside the enumerators. With no default in the switch, a compiler
    // can warn when a new Outcome lacks its case.
    return "?";
}

Outcome ParseOutcome(CmdLineParser& parser, const std::string& text) {
    try {
        parser.Parse(text);
        return Outcome::Ok;
    } catch (const UnknownParameterException&) {
        return Outcome::Unknown;
    } catch (const ValueExpectedException&) {
        return Outcome::ValueExpected;
    } catch (const WrongTypeException&) {
        return Outcome::WrongType;
    } catch (const DoubleParametersException&) {
        return Outcome::Double;
    } catch (...) {
        // Takes what the four handlers above did not match; C++ requires the catch-all to stand
        // last.
        return Outcome::Other;
    }
}

}  // namespace velmora::testing
