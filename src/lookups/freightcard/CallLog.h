#pragma once

#include "lookups/freightcard/Vocabulary.h"

#include <QString>

#include <functional>

namespace freightcard {

enum class CallOutcome {
    Accepted, // answered with result code 0
    Refused,  // answered with another result code
    Failed,   // no usable answer: the call threw a core::Error
};

// What the carrier screen needs for its integration-log row of one call, with
// card numbers, personal documents and secrets already hidden.
struct CallLogEntry {
    TContext context = cFinCard;
    QString identifier;      // the context text, "FindCard"
    CallOutcome outcome = CallOutcome::Failed;
    int resultCode = 0;      // of an answered call
    // Every entry of the request in order, empty ones included:
    // key, " = ", value and a carriage return each.
    QString requestText;
    // The answer as TReturnPamCard::toString gives it; empty when the call failed
    // before an answer arrived.
    QString answerText;
    QString message;         // the second pair's value, when there is one
    QString cardStatus;      // the seventh pair's value, when there is one
    QString error;           // the error's text, for a failed call
};

// Called once per call, before getPamCard returns or throws. An exception the
// hook throws does not change the call's outcome: it is written, masked, to
// the program's log (category "kavra.freightcard") and the call goes on.
using CallLogHook = std::function<void(const CallLogEntry &)>;

} // namespace freightcard
