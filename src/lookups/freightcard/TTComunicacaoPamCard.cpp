#include "lookups/freightcard/TTComunicacaoPamCard.h"

#include "lookups/freightcard/LogMask.h"
#include "lookups/freightcard/WSTransacional.h"
#include "platform/core/Error.h"

#include <optional>

namespace freightcard {

namespace {

// The key of each entry as sent, the freight-item number filled in.
QStringList entryKeys(const ARFields &keys)
{
    QStringList out;
    out.reserve(keys.size());
    int item = 0;
    for (const RFields &entry : keys) {
        const bool isItem = entry.field == fFreteItemTipo || entry.field == fFreteItemValor;
        if (entry.field == fFreteItemTipo && !entry.value.isEmpty())
            ++item;
        QString key = fieldsTitle(entry.field);
        if (isItem)
            key.replace(QLatin1String("%s"), QString::number(item));
        out << key;
    }
    return out;
}

LogMask maskFor(const ARFields &keys)
{
    LogMask mask;
    const QStringList sentKeys = entryKeys(keys);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (LogMask::isCardNumberKey(sentKeys.at(i)))
            mask.addCardNumber(keys.at(i).value);
    }
    return mask;
}

QString requestText(const ARFields &keys, const LogMask &mask)
{
    const QStringList sentKeys = entryKeys(keys);
    QString text;
    for (qsizetype i = 0; i < keys.size(); ++i)
        text += sentKeys.at(i) + QLatin1String(" = ") + mask.value(sentKeys.at(i), keys.at(i).value) + QLatin1Char('\r');
    return text;
}

QString answerText(const QList<fieldTO> &pairs, const LogMask &mask)
{
    QString text;
    for (const fieldTO &p : pairs)
        text += QLatin1Char('\r') + p.key + QLatin1String(" - ") + mask.value(p.key, p.value);
    return text;
}

} // namespace

requestTO TTComunicacaoPamCard::buildRequest(TContext context, const ARFields &keys)
{
    requestTO request;
    request.context = contextTitle(context);
    request.fields.reserve(keys.size());
    const QStringList sentKeys = entryKeys(keys);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).value.isEmpty())
            request.fields.append(std::nullopt);
        else
            request.fields.append(fieldTO{sentKeys.at(i), keys.at(i).value});
    }
    return request;
}

QString TTComunicacaoPamCard::requestLogText(const ARFields &keys)
{
    return requestText(keys, maskFor(keys));
}

TReturnPamCard TTComunicacaoPamCard::getPamCard(TContext context, const ARFields &keys, const CallLogHook &log)
{
    LogMask mask = maskFor(keys);
    CallLogEntry entry;
    entry.context = context;
    entry.identifier = contextTitle(context);
    entry.requestText = requestText(keys, mask);

    // A failure is reported to the hook and then leaves unchanged: the hook's
    // own trouble must not hide the error of the call.
    const auto reportFailure = [&](const core::Error &e) {
        if (!log)
            return;
        entry.outcome = CallOutcome::Failed;
        entry.error = mask.text(e.message());
        try {
            log(entry);
        } catch (...) {
        }
    };

    responseTO response;
    try {
        const std::unique_ptr<WSTransacional> service = ConectaWSTransacional();
        for (const QString &secret : service->channel().secrets())
            mask.addSecret(secret);
        response = service->execute(buildRequest(context, keys));
    } catch (const core::Error &e) {
        reportFailure(e);
        throw;
    }

    entry.answerText = answerText(response.fields, mask);
    TReturnPamCard answer;
    try {
        answer = TReturnPamCard::fromResponse(response);
    } catch (const core::Error &e) {
        reportFailure(e);
        throw;
    }

    if (log) {
        entry.outcome = answer.succeeded() ? CallOutcome::Accepted : CallOutcome::Refused;
        entry.resultCode = answer.codigoResultado();
        if (answer.hasPair(1))
            entry.message = mask.value(answer.pairAt(1).codigo, answer.pairAt(1).valor);
        if (answer.hasPair(6))
            entry.cardStatus = mask.value(answer.pairAt(6).codigo, answer.pairAt(6).valor);
        log(entry);
    }
    return answer;
}

AFields TTComunicacaoPamCard::getFields(TContext)
{
    return AFields();
}

} // namespace freightcard
