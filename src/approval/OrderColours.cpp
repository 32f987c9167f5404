/*
 * Turns an order row's approval columns into a state, and the state into the colour the list
 * draws. load() fills a hash keyed by year and number from the list's own rows, refresh() replaces
 * one entry from a query of its own, and colour() only looks the hash up. Both fillers go through
 * read(), which takes rows with or without an ORDEM column.
 */
#include "approval/OrderColours.h"

#include "approval/ApprovalStatements.h"
#include "platform/core/Formats.h"
#include "platform/db/TempQuery.h"


namespace approval {

namespace {

qint64 whole(const QVariant &v)
{
    const std::optional<core::Decimal> d = core::toDecimal(v);
    return d ? d->toLongLong() : 0;
}

} // namespace

OrderState orderState(const QVariant &ordem, qint64 itemAprovado, qint64 itemNaoAprovado, const QString &situacao)
{
    // Tested first, so it wins over SITUACAO: an order with SITUACAO "PE" but no approved item is
    // red, not black.
    if (!ordem.isNull() || itemAprovado <= 0)
        return OrderState::NotApproved;
    if (situacao == QLatin1String("S"))
        return itemNaoAprovado == 0 ? OrderState::InApproval : OrderState::InApprovalRejectedItems;
    if (situacao == QLatin1String("PE"))
        return OrderState::Awaiting;
    return OrderState::NotApproved;
}

QColor orderStateColour(OrderState state)
{
    switch (state) {
    case OrderState::Awaiting: return QColor(0, 0, 0);
    case OrderState::InApproval: return QColor(0, 0, 255);
    case OrderState::InApprovalRejectedItems: return QColor(128, 0, 128);
    case OrderState::NotApproved: return QColor(255, 0, 0);
    }
    return QColor(0, 0, 0);
}

QColor itemColour(const QVariant &aprovado)
{
    const std::optional<core::Decimal> d = core::toDecimal(aprovado);
    // A null APROVADO gives no decimal and stays black; only a real zero is red.
    return d && d->isZero() ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

OrderColours::Key OrderColours::key(const QVariant &ano, const QVariant &numero)
{
    return {whole(ano), whole(numero)};
}

void OrderColours::load(db::Query &list)
{
    // Cleared even when the list is closed, so no state of an earlier list lives on.
    m_states.clear();
    if (list.active())
        read(list);
}

void OrderColours::refresh(const QVariant &ano, const QVariant &numero)
{
    db::TempQuery colours(orderColours());
    colours.paramByName(QStringLiteral("p_ano_ordem")).setAsInteger(whole(ano));
    colours.paramByName(QStringLiteral("p_numero_ordem")).setAsInteger(whole(numero));
    colours.open();
    // Removed before reading: if the query brings no row for the order, colour() falls back to
    // black instead of showing the old state.
    m_states.remove(key(ano, numero));
    read(colours);
}

// Rows with the keys and the colour inputs; without ORDEM they are the list's
// own, whose orders are undecided.
void OrderColours::read(db::Query &rows)
{
    const int ano = rows.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).index();
    const int numero = rows.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).index();
    // Looked up by fieldIndex() because the column may be absent; a negative index is passed on as
    // a null ORDEM.
    const int ordem = rows.fieldIndex(QStringLiteral("ORDEM"));
    const int aprovados = rows.fieldByName(QStringLiteral("ITEM_APROVADO")).index();
    const int naoAprovados = rows.fieldByName(QStringLiteral("ITEM_NAO_APROVADO")).index();
    const int situacao = rows.fieldByName(QStringLiteral("SITUACAO")).index();
    for (int r = 0; r < rows.recordCount(); ++r)
        m_states.insert(key(rows.valueAt(r, ano), rows.valueAt(r, numero)),
                        orderState(ordem < 0 ? QVariant() : rows.valueAt(r, ordem), whole(rows.valueAt(r, aprovados)),
                                   whole(rows.valueAt(r, naoAprovados)), rows.valueAt(r, situacao).toString()));
}

QColor OrderColours::colour(const QVariant &ano, const QVariant &numero) const
{
    return orderStateColour(m_states.value(key(ano, numero), OrderState::Awaiting));
}

} // namespace approval
