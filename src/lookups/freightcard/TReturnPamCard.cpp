#include "lookups/freightcard/TReturnPamCard.h"

#include "lookups/freightcard/Messages.h"
#include "platform/core/Error.h"

#include <QCoreApplication>

namespace freightcard {

namespace {

// The texts of this file, for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(freightcard::TReturnPamCard)
};

} // namespace

TReturnPamCard TReturnPamCard::fromResponse(const responseTO &response)
{
    TReturnPamCard answer;
    answer.m_arrayReturn.reserve(response.fields.size());
    for (const fieldTO &pair : response.fields)
        answer.m_arrayReturn.append({pair.key, pair.value});
    if (!answer.m_arrayReturn.isEmpty()) {
        const QString first = answer.m_arrayReturn.first().valor;
        bool ok = false;
        const int code = first.trimmed().toInt(&ok, 10);
        if (!ok) {
            throw core::Error(Texts::tr("O código de resultado do %1 não é um número inteiro: \"%2\".")
                                .arg(serviceCaption(), first.left(60)));
        }
        answer.m_codigoResultado = code;
    }
    return answer;
}

const TRecResposta &TReturnPamCard::pairAt(int index) const
{
    if (!hasPair(index)) {
        throw core::Error(Texts::tr("A resposta do %1 tem %2 par(es) e não traz o %3º par esperado.")
                            .arg(serviceCaption())
                            .arg(count())
                            .arg(index + 1));
    }
    return m_arrayReturn.at(index);
}

bool TReturnPamCard::contains(const QString &key) const
{
    for (const TRecResposta &r : m_arrayReturn) {
        if (r.codigo == key)
            return true;
    }
    return false;
}

QString TReturnPamCard::value(const QString &key) const
{
    for (const TRecResposta &r : m_arrayReturn) {
        if (r.codigo == key)
            return r.valor;
    }
    throw core::Error(Texts::tr("A resposta do %1 não traz a chave \"%2\".").arg(serviceCaption(), key));
}

QString TReturnPamCard::status(TContext context) const
{
    return context == cFinCard ? QStringLiteral("viagem.cartao.status.descricao") : QString();
}

QString TReturnPamCard::toString() const
{
    QString text;
    for (const TRecResposta &r : m_arrayReturn)
        text += QLatin1Char('\r') + r.codigo + QLatin1String(" - ") + r.valor;
    return text;
}

QString TReturnPamCard::TrocaVirgPPto(const QString &Valor)
{
    QString out = Valor;
    for (QChar &c : out) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return out;
}

} // namespace freightcard
