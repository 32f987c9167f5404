// Fuzzes the freight-card answer reader with arbitrary bytes: it must either
// give pairs or throw core::Error, never crash, leak or read out of bounds.
// The log mask learns from the answer as the client's does, so hostile values
// also become its search patterns.
#include "lookups/freightcard/LogMask.h"
#include "lookups/freightcard/Messages.h"
#include "lookups/freightcard/TReturnPamCard.h"
#include "platform/core/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const freightcard::responseTO response = freightcard::readExecuteAnswer(bytes);
        freightcard::LogMask mask;
        mask.addCardNumber(QStringLiteral("4111 1111 1111 1111"));
        mask.learn(QStringLiteral("viagem.cartao.portador.documento.numero"), QStringLiteral("123.456.789-09"));
        mask.addSecret(QStringLiteral("s3cr3t-pw"));
        for (const freightcard::fieldTO &f : response.fields)
            mask.learnDocument(f.key, f.value);
        for (const freightcard::fieldTO &f : response.fields)
            (void)mask.value(f.key, f.value);
        const freightcard::TReturnPamCard answer = freightcard::TReturnPamCard::fromResponse(response);
        (void)mask.text(answer.toString());
        if (answer.hasPair(6))
            (void)answer.cardStatus();
    } catch (const core::Error &) {
    }
    return 0;
}
