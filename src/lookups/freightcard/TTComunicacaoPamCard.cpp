#include "lookups/freightcard/TTComunicacaoPamCard.h"

#include "lookups/freightcard/LogMask.h"
#include "lookups/freightcard/WSTransacional.h"
#include "platform/core/Error.h"

#include <QLoggingCategory>

#include <exception>
#include <optional>

namespace freightcard {

namespace {

Q_LOGGING_CATEGORY(callLogCategory, "kavra.freightcard")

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
    for (qsizetype i = 0; i < keys.size(); ++i)
        mask.learn(sentKeys.at(i), keys.at(i).value);
    return mask;
}

// The hook writes the log row, usually into the database. Its trouble must not
// change the outcome of the call, nor vanish: it goes to the program's log,
// masked like the row itself.
void writeLog(const CallLogHook &log, const CallLogEntry &entry, const LogMask &mask)
{
    QString failure;
    try {
        log(entry);
        return;
    } catch (const core::Error &e) {
        failure = e.message();
    } catch (const std::exception &e) {
        failure = QString::fromLocal8Bit(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    qCWarning(callLogCategory, "Could not log the %s call of the freight-card service: %s",
              qUtf8Printable(entry.identifier), qUtf8Printable(mask.text(failure)));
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

    // A failure is reported to the hook and then leaves unchanged.
    const auto reportFailure = [&](const core::Error &e) {
        if (!log)
            return;
        entry.outcome = CallOutcome::Failed;
        entry.error = mask.text(e.message());
        writeLog(log, entry, mask);
    };

    responseTO response;
    try {
        const std::unique_ptr<WSTransacional> service = ConectaWSTransacional();
        mask.addSecrets(service->channel().secretMask());
        response = service->execute(buildRequest(context, keys));
    } catch (const core::Error &e) {
        reportFailure(e);
        throw;
    }

    // The answer may bring documents of its own, and repeat them elsewhere.
    for (const fieldTO &p : std::as_const(response.fields))
        mask.learnDocument(p.key, p.value);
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
        writeLog(log, entry, mask);
    }
    return answer;
}

AFields TTComunicacaoPamCard::getFields(TContext)
{
    return AFields();
}

} // namespace freightcard
