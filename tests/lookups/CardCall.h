#pragma once

#include "lookups/freightcard/TTComunicacaoPamCard.h"
#include "platform/core/Error.h"

#include <QList>
#include <QString>

#include <optional>

// One call of the freight-card client as the carrier screen makes it: the
// answer or the error text, and what the log hook received.
struct CardCall {
    std::optional<freightcard::TReturnPamCard> answer;
    QString error;
    QList<freightcard::CallLogEntry> log;
};

inline CardCall callCardService(freightcard::TContext context, const freightcard::ARFields &keys)
{
    CardCall r;
    try {
        r.answer = freightcard::TTComunicacaoPamCard::getPamCard(
            context, keys, [&r](const freightcard::CallLogEntry &e) { r.log << e; });
    } catch (const core::Error &e) {
        r.error = e.message();
    }
    return r;
}
