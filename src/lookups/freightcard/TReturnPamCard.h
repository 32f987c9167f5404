#pragma once

#include "lookups/freightcard/ServiceTypes.h"
#include "lookups/freightcard/Vocabulary.h"

#include <QList>
#include <QString>

namespace freightcard {

// One pair of an answer: codigo is the pair's key, valor its value.
struct TRecResposta {
    QString codigo;
    QString valor;
};
using TArrayReturn = QList<TRecResposta>;

// The answer of one call of the freight-card service: every pair in the order
// received, and the result code taken from the first pair (0 means success).
// Reading a pair the answer does not hold is a core::Error, never an empty text.
class TReturnPamCard {
public:
    TReturnPamCard() = default;

    // The answer object of a service answer; a first value that is not an
    // integer is a core::Error. An empty answer has the result code 0.
    static TReturnPamCard fromResponse(const responseTO &response);

    int codigoResultado() const { return m_codigoResultado; }
    // Part of the answer object, never filled by this client.
    int codigoStatus() const { return m_codigoStatus; }
    // Every pair of the answer in order.
    const TArrayReturn &arrayReturn() const { return m_arrayReturn; }

    bool succeeded() const { return m_codigoResultado == 0; }
    int count() const { return static_cast<int>(m_arrayReturn.size()); }

    // Reading by position, 0 being the first pair (the result code).
    bool hasPair(int index) const { return index >= 0 && index < count(); }
    const TRecResposta &pairAt(int index) const;
    QString valueAt(int index) const { return pairAt(index).valor; }
    // The message for the user: the second pair's value.
    QString userMessage() const { return valueAt(1); }
    // The card's status in a FindCard answer: the seventh pair's value.
    QString cardStatus() const { return valueAt(6); }

    // Reading by key: the first pair with that key.
    bool contains(const QString &key) const;
    QString value(const QString &key) const;

    // The key that carries the status for a context: for FindCard
    // "viagem.cartao.status.descricao", for the other contexts an empty text.
    QString status(TContext context) const;

    // A carriage return, key, " - " and value for every pair in order.
    QString toString() const;

    // Every comma becomes a point and every point a comma.
    static QString TrocaVirgPPto(const QString &Valor);

private:
    int m_codigoResultado = 0;
    int m_codigoStatus = 0;
    TArrayReturn m_arrayReturn;
};

} // namespace freightcard
