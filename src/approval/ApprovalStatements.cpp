#include "approval/ApprovalStatements.h"

#include <QStringList>

namespace approval {

namespace {

// One branch of the order list: a kind of order (from a purchase process or
// direct) with or without signatures.
QString listBranch(bool process, bool signed_)
{
    return QStringLiteral(
               "select '%1' as tipo,"
               " o.ano_ordem_compra || '/' || to_char(o.numero_ordem_compra, '00000000') as ano_numero_ordem_compra,"
               " o.ano_ordem_compra, o.numero_ordem_compra,"
               " case when o.ano_processo is null then null"
               "      else o.ano_processo || '/' || to_char(o.numero_processo, '00000000') end as ano_numero_processo,"
               " o.ano_processo, o.numero_processo, o.data_emissao,"
               " o.valor_total - o.frete - o.ipi - coalesce(o.valor_acrescimos, 0) + coalesce(o.valor_descontos, 0) as subtotal,"
               " o.frete, o.ipi, coalesce(o.valor_acrescimos, 0) as valor_acrescimos,"
               " coalesce(o.valor_descontos, 0) as valor_descontos, o.valor_total, o.codigo_fornecedor, o.codigo_empresa,"
               " f.razao_social, f.id_entidade, '%2' as aprovado,"
               " substr(kavra_mat.usuarios_aprova_ordem_compra(o.ano_ordem_compra, o.numero_ordem_compra), 1, 100) as nomes,"
               " o.justificativa_baixa,"
               " (select i.descricao from kavra_fin.indice i where i.codigo_indice = o.codigo_indice) as moeda"
               " from kavra_mat.ordem_compra o"
               " join kavra_mat.fornecedor f on f.codigo_fornecedor = o.codigo_fornecedor"
               " where (o.enviada = 0 or o.enviada is null) and o.codigo_fornecedor > 0"
               " and (:codigo_empresa = 0 or o.codigo_empresa = :codigo_empresa)"
               " and o.aprovado is null and kavra.permissao_empresa(o.codigo_empresa) = 1 and o.workflow = 1"
               " and o.ano_processo is %3 null and o.numero_processo is %3 null"
               " and coalesce(kavra_mat.assinaturas_contidas(o.ano_ordem_compra, o.numero_ordem_compra), 0) %4 0")
        .arg(process ? QStringLiteral("PC") : QStringLiteral("DI"), signed_ ? QStringLiteral("PA") : QStringLiteral("PE"),
             process ? QStringLiteral("not") : QString(), signed_ ? QStringLiteral(">") : QStringLiteral("="));
}

// What the colours of an order o are drawn from: its own decision, its
// items' decisions and its latest approval step (the buyer's step at issue,
// priority 1, does not count).
const QString colourColumns = QStringLiteral(
    "o.aprovado as ordem,"
    " (select count(*) from kavra_mat.item_compra i where i.ano_ordem_compra = o.ano_ordem_compra"
    "   and i.numero_ordem_compra = o.numero_ordem_compra and coalesce(i.aprovado, 1) = 1) as item_aprovado,"
    " (select count(*) from kavra_mat.item_compra i where i.ano_ordem_compra = o.ano_ordem_compra"
    "   and i.numero_ordem_compra = o.numero_ordem_compra and i.aprovado = 0) as item_nao_aprovado,"
    " coalesce((select a.situacao from kavra_mat.aprovacao_ordem_compra a"
    "   where a.ano_ordem_compra = o.ano_ordem_compra and a.numero_ordem_compra = o.numero_ordem_compra"
    "   and a.prioridade <> 1 order by a.sequencial_aprovacao_ordem desc limit 1), 'PE') as situacao");

} // namespace

QString companies()
{
    return QStringLiteral(
        "select /*PRG #1478*/ x.codigo_empresa, x.razao_social from ("
        " select e.codigo_empresa, concat('(', to_char(e.codigo_empresa, '09'), ') ', e.razao_social) as razao_social"
        " from kavra_fis.empresa e where kavra.permissao_empresa(e.codigo_empresa) = 1"
        " union all select 0, cast(:todos as text) from dual) x\n"
        "order by x.razao_social");
}

QString parameters()
{
    return QStringLiteral("select /*PRG #1478*/ p.utiliza_alcada_minimo from kavra_mat.parametro_materiais p"
                          " where p.codigo_empresa = :codigo_empresa");
}

QString orderList(bool minimum, bool colours)
{
    const QStringList branches{listBranch(true, false), listBranch(false, false), listBranch(false, true),
                               listBranch(true, true)};
    // The colour inputs come with the list: the item counts from the same
    // read of the items as the list's own total, the latest step only for the
    // orders listed. A listed order is undecided (its own decision is null).
    const QString itemCounts = colours ? QStringLiteral(
                                             ", count(*) filter (where coalesce(i.aprovado, 1) = 1) as item_aprovado,"
                                             " count(*) filter (where i.aprovado = 0) as item_nao_aprovado")
                                       : QString();
    const QString latestStep = colours ? QStringLiteral(
                                             ", coalesce((select a.situacao from kavra_mat.aprovacao_ordem_compra a"
                                             "   where a.ano_ordem_compra = x.ano_ordem_compra and a.numero_ordem_compra = x.numero_ordem_compra"
                                             "   and a.prioridade <> 1 order by a.sequencial_aprovacao_ordem desc limit 1), 'PE') as situacao")
                                       : QString();
    return QStringLiteral(
               "select /*PRG #1478*/ x.*,"
               " substr(to_char(x.codigo_fornecedor, '00000000') || ' - ' || coalesce(x.razao_social, ''), 1, 40)"
               " as codigo_nome_fornecedor%3"
               " from (select y.*, t.*,"
               " substr(kavra_mat.familia_ordem_compra(y.ano_ordem_compra, y.numero_ordem_compra), 1, 100) as familia"
               " from (%1) y"
               " cross join lateral (select coalesce(trunc(sum(i.valor_total), 2), 0) as valor_total_previsto%4"
               "   from kavra_mat.item_compra i"
               "   where i.ano_ordem_compra = y.ano_ordem_compra and i.numero_ordem_compra = y.numero_ordem_compra) t) x"
               " where x.valor_total_previsto <= kavra_mat.valor_limite_ordem_compra(x.numero_ordem_compra,"
               " x.ano_ordem_compra, x.codigo_empresa)%2\n"
               "order by x.data_emissao, x.ano_ordem_compra, x.numero_ordem_compra")
        .arg(branches.join(QStringLiteral(" union ")),
             minimum ? QStringLiteral(" and x.valor_total_previsto >= pkg_alcada.valor_minimo(x.codigo_empresa)") : QString(),
             latestStep, itemCounts);
}

QString orderItems()
{
    return QStringLiteral(
        "select /*PRG #1478*/ i.*,"
        " (select u.username from kavra.all_users u where u.username = i.usuario) as nome_usuario,"
        " i.quantidade * i.valor_unitario - i.valor_total as total_desconto, m.nome as nome_material,"
        " substr(kavra_mat.f_unidade_conversao_compra(i.codigo_material, o.codigo_fornecedor, o.ano_processo,"
        " o.numero_processo), 1, 3) as unidade_medida,"
        " case i.aprovado when 1 then 'S' when 0 then 'N' end as aprova,"
        " kavra_mat.estoque_atual(i.codigo_material, trunc(sysdate()), o.codigo_empresa) as estoque_atual,"
        " (select count(distinct d.aprovado) from kavra_mat.item_compra d"
        "   where d.ano_ordem_compra = o.ano_ordem_compra and d.numero_ordem_compra = o.numero_ordem_compra) as contador"
        " from kavra_mat.ordem_compra o"
        " join kavra_mat.item_compra i on i.ano_ordem_compra = o.ano_ordem_compra"
        "  and i.numero_ordem_compra = o.numero_ordem_compra"
        " join kavra_mat.material m on m.codigo_material = i.codigo_material"
        " where o.ano_ordem_compra = :ano_ordem_compra and o.numero_ordem_compra = :numero_ordem_compra\n"
        "order by i.id_item_compra");
}

QString itemRequests()
{
    return QStringLiteral(
        "select /*PRG #1478*/ concat(cast(:rotulo_obs as text), s.observacao, '   ||   ', s.uso_interno) as obs,"
        " s.codigo_objeto_custo, s.codigo_empenho, f.nome as solicitante, s.autorizante,"
        " emp.descricao as empenho, obj.descricao as objeto_custo, s.ano_solicitacao, s.numero_solicitacao, s.quantidade,"
        " substr(kavra_mat.f_solicitantes_compras(:ano, :numero), 1, 100) as solicitantes"
        " from kavra_mat.solicitacao_compra s"
        " join kavra_rh.funcionario f on f.codigo_funcionario = s.codigo_funcionario"
        " left join kavra_ger.objeto_custo obj on obj.codigo_objeto_custo = s.codigo_objeto_custo_orcamento"
        " left join kavra_ger.empenho emp on emp.codigo_empenho = s.codigo_empenho"
        " where s.codigo_material = :material and s.ano_processo = :ano and s.numero_processo = :numero\n"
        "order by s.ano_solicitacao, s.numero_solicitacao");
}

QString supplierRecord()
{
    return QStringLiteral("select /*PRG #1478*/ * from kavra_mat.v_fornecedor where codigo_fornecedor = :codigo_fornecedor");
}

QString orderColours()
{
    return QStringLiteral("select /*PRG #1478*/ o.ano_ordem_compra, o.numero_ordem_compra, %1 from kavra_mat.ordem_compra o"
                          " where o.ano_ordem_compra = :p_ano_ordem and o.numero_ordem_compra = :p_numero_ordem")
        .arg(colourColumns);
}

QString orderDecision()
{
    return QStringLiteral("select /*PRG #1478*/ aprovado from kavra_mat.ordem_compra"
                          " where ano_ordem_compra = :ano_ordem_compra and numero_ordem_compra = :numero_ordem_compra");
}

} // namespace approval
