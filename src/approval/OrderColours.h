#pragma once

#include <QColor>
#include <QHash>
#include <QPair>
#include <QVariant>

namespace db {
class Query;
}

namespace approval {

// Where an order stands, as the list's colours tell it.
enum class OrderState {
    Awaiting,                 // black: "Aguardando Aprovação"
    InApproval,               // blue: "Em Aprovação"
    InApprovalRejectedItems,  // purple: "Em Aprovação com Itens Não Aprovado"
    NotApproved,              // red: "Não Aprovado"
};

// The first matching rule of the list's colour table.
OrderState orderState(const QVariant &ordem, qint64 itemAprovado, qint64 itemNaoAprovado, const QString &situacao);
QColor orderStateColour(OrderState state);
// An item rejected (APROVADO 0) is red, any other black.
QColor itemColour(const QVariant &aprovado);

// The states of the listed orders, by year and number. They come with the
// list's own rows when it opens, and are read again for one order after the
// user's own action on it; drawing reads only this, so another user's
// decision shows at the next load.
class OrderColours {
public:
    // Takes the state of every order of the list from its rows (their keys
    // and colour inputs); nothing is read from the database.
    void load(db::Query &list);
    void refresh(const QVariant &ano, const QVariant &numero);
    // The colour of an order; an order never read is drawn black.
    QColor colour(const QVariant &ano, const QVariant &numero) const;

private:
    using Key = QPair<qint64, qint64>;
    static Key key(const QVariant &ano, const QVariant &numero);
    void read(db::Query &rows);

    QHash<Key, OrderState> m_states;
};

} // namespace approval
