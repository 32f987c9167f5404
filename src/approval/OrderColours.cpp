#include "approval/OrderColours.h"

#include "approval/ApprovalStatements.h"
#include "platform/core/Formats.h"
#include "platform/db/TempQuery.h"

#include <QStringList>

namespace approval {

namespace {

qint64 whole(const QVariant &v)
{
    const std::optional<core::Decimal> d = core::toDecimal(v);
    return d ? d->toLongLong() : 0;
}

// An array of numbers as PostgreSQL reads it from text: "{2025,2025}".
QString arrayText(const QStringList &numbers)
{
    return QLatin1Char('{') + numbers.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

OrderState orderState(const QVariant &ordem, qint64 itemAprovado, qint64 itemNaoAprovado, const QString &situacao)
{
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
    return d && d->isZero() ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

OrderColours::Key OrderColours::key(const QVariant &ano, const QVariant &numero)
{
    return {whole(ano), whole(numero)};
}

void OrderColours::load(db::Query &list)
{
    m_states.clear();
    if (!list.active() || list.isEmpty())
        return;
    const int anoField = list.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).index();
    const int numeroField = list.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).index();
    QStringList anos, numeros;
    for (int r = 0; r < list.recordCount(); ++r) {
        anos << QString::number(whole(list.valueAt(r, anoField)));
        numeros << QString::number(whole(list.valueAt(r, numeroField)));
    }
    db::TempQuery colours(listedOrderColours());
    colours.paramByName(QStringLiteral("anos")).setAsString(arrayText(anos));
    colours.paramByName(QStringLiteral("numeros")).setAsString(arrayText(numeros));
    colours.open();
    read(colours);
}

void OrderColours::refresh(const QVariant &ano, const QVariant &numero)
{
    db::TempQuery colours(orderColours());
    colours.paramByName(QStringLiteral("p_ano_ordem")).setAsInteger(whole(ano));
    colours.paramByName(QStringLiteral("p_numero_ordem")).setAsInteger(whole(numero));
    colours.open();
    m_states.remove(key(ano, numero));
    read(colours);
}

void OrderColours::read(db::Query &colours)
{
    const int ano = colours.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).index();
    const int numero = colours.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).index();
    const int ordem = colours.fieldByName(QStringLiteral("ORDEM")).index();
    const int aprovados = colours.fieldByName(QStringLiteral("ITEM_APROVADO")).index();
    const int naoAprovados = colours.fieldByName(QStringLiteral("ITEM_NAO_APROVADO")).index();
    const int situacao = colours.fieldByName(QStringLiteral("SITUACAO")).index();
    for (int r = 0; r < colours.recordCount(); ++r)
        m_states.insert(key(colours.valueAt(r, ano), colours.valueAt(r, numero)),
                        orderState(colours.valueAt(r, ordem), whole(colours.valueAt(r, aprovados)),
                                   whole(colours.valueAt(r, naoAprovados)), colours.valueAt(r, situacao).toString()));
}

QColor OrderColours::colour(const QVariant &ano, const QVariant &numero) const
{
    return orderStateColour(m_states.value(key(ano, numero), OrderState::Awaiting));
}

bool OrderColours::contains(const QVariant &ano, const QVariant &numero) const
{
    return m_states.contains(key(ano, numero));
}

} // namespace approval
