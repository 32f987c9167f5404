#pragma once

#include "TestDatabase.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// What an order looks like to the tests of the approval rules, read as the
// administrator: "decision|steps|items", e.g.
//   "S|COMPRADOR/1/S,APROVADOR/2/S,ADMIN/3/S|3001:1:ADMIN,3002:0:APROVADOR"
// (decision '-' when undecided; steps user/priority/situation in order;
// items material:decision:user in item order). Empty for a missing order.
inline QString orderState(TestDatabase &db, int ano, int numero)
{
    return db.valueAdmin(
                 QStringLiteral(
                     "select coalesce(o.aprovado, '-') || '|' ||"
                     " coalesce((select string_agg(a.usuario || '/' || a.prioridade || '/' || coalesce(a.situacao, '-'), ','"
                     "   order by a.sequencial_aprovacao_ordem) from kavra_mat.aprovacao_ordem_compra a"
                     "   where a.ano_ordem_compra = o.ano_ordem_compra and a.numero_ordem_compra = o.numero_ordem_compra), '') || '|' ||"
                     " coalesce((select string_agg(i.codigo_material || ':' || coalesce(i.aprovado::text, '-') || ':'"
                     "   || coalesce(i.usuario, '-'), ',' order by i.id_item_compra) from kavra_mat.item_compra i"
                     "   where i.ano_ordem_compra = o.ano_ordem_compra and i.numero_ordem_compra = o.numero_ordem_compra), '')"
                     " from kavra_mat.ordem_compra o where o.ano_ordem_compra = ? and o.numero_ordem_compra = ?"),
                 {QVariant(double(ano)), QVariant(double(numero))})
        .toString();
}
