#pragma once

#include "lookups/freightcard/CallLog.h"
#include "lookups/freightcard/ServiceTypes.h"
#include "lookups/freightcard/TReturnPamCard.h"
#include "lookups/freightcard/Vocabulary.h"

#include <QList>
#include <QString>

namespace freightcard {

// One entry of a request: a field key and its value.
struct RFields {
    TFields field;
    QString value;
};
// The entries of a request in the order they are sent.
using ARFields = QList<RFields>;
using AFields = QList<TFields>;

// The freight-card service client: the vocabulary, the request builder and
// the call. Everything is static; an instance may be made around a call.
class TTComunicacaoPamCard {
public:
    static QString contextTitle(TContext context) { return freightcard::contextTitle(context); }
    static QString fieldsTitle(TFields field) { return freightcard::fieldsTitle(field); }

    // The request for the entries, one slot per entry in order: an entry with
    // an empty value leaves its slot empty (no pair is sent). The freight-item
    // keys get the item number where they hold "%s": each fFreteItemTipo with a
    // value counts one item up, and fFreteItemValor takes the current number.
    static requestTO buildRequest(TContext context, const ARFields &keys);

    // Sends one request and returns the answer. Errors of the call are not
    // caught: every one leaves as a core::Error (with nothing half-read). The log
    // hook, when given, receives the call's masked texts and outcome first.
    static TReturnPamCard getPamCard(TContext context, const ARFields &keys, const CallLogHook &log = {});

    // The service's field sets are not fixed here: always an empty list.
    static AFields getFields(TContext context);

    // The request as an integration log keeps it: for every entry, empty ones
    // included, its key, " = ", its value (masked) and a carriage return.
    static QString requestLogText(const ARFields &keys);
};

} // namespace freightcard
