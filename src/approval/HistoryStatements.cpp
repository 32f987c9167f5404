#include "approval/HistoryStatements.h"

#include <QStringList>

namespace approval::history {

QString requests()
{
    return QStringLiteral(
        "select /*PRG 1679*/ s.ano_solicitacao, s.numero_solicitacao, s.codigo_empresa, s.codigo_material,"
        " substr(m.nome, 1, 40) as material, s.data,"
        " cast(s.ano_solicitacao::text || s.numero_solicitacao::text as numeric) as sequencial_solicitacao"
        " from kavra_mat.solicitacao_compra s"
        " join kavra_mat.material m on m.codigo_material = s.codigo_material"
        " where s.data >= cast(:data_inicial as date) and s.data < cast(:data_final as date) + 1"
        " and (:material = 0 or s.codigo_material = :material)"
        " and cast(s.ano_solicitacao::text || s.numero_solicitacao::text as numeric)"
        "  between :Solicitacao_Inicial and :Solicitacao_Final"
        " and (:CODIGO_EMPRESA = 0 or s.codigo_empresa = :CODIGO_EMPRESA)"
        " and kavra.permissao_empresa(s.codigo_empresa) = 1\n"
        "order by s.codigo_empresa, s.ano_solicitacao, s.numero_solicitacao, s.codigo_material, m.nome, s.data");
}

QString report()
{
    return QStringLiteral(
        "select v.*, concat('(', to_char(e.codigo_empresa, '09'), ') ', e.razao_social) as razao_social\n"
        "from kavra_mat.v_historico_consumo_compra v, kavra_fis.empresa e\n"
        "where v.codigo_empresa = e.codigo_empresa");
}

QStringList selection()
{
    return {QStringLiteral("and v.sequencial_solicitacao = any(cast(:solicitacoes as numeric[]))"),
            QStringLiteral("order by v.codigo_empresa, v.ano_solicitacao, v.numero_solicitacao")};
}

QString months()
{
    return QStringLiteral(
        "select date_trunc('month', se.data_saldo)::date as mes, sum(se.quantidade_saida) as valor"
        " from kavra_mat.saldo_estoque se"
        " join kavra_mat.almoxarifado al on al.codigo_almoxarifado = se.codigo_almoxarifado"
        " where al.codigo_empresa = :EMPRESA and se.codigo_material = :MATERIAL"
        " group by se.codigo_material, date_trunc('month', se.data_saldo)\n"
        "order by 1 desc limit 6");
}

QString stockData()
{
    return QStringLiteral(
        "select m.estoque_minimo, m.lead_time, kavra_mat.estoque_atual(m.codigo_material, sysdate(), :EMPRESA) as estoque_atual"
        " from kavra_mat.material m where m.codigo_material = :material");
}

QString lastPurchases()
{
    return QStringLiteral(
        "select y.* from (select x.*, row_number() over (order by x.data_entrada desc, x.ordem_compra desc) as linha"
        " from (select distinct concat(c.ano_ordem_compra, '/', c.numero_ordem_compra) as ordem_compra, a.data_entrada,"
        " b.cgc, substr(b.razao_social, 1, 40) as fornecedor, c.previsao_entrega, f.valor_unitario, f.quantidade,"
        " b.fone, coalesce(e.vendedor, b.nome_vendedor) as vendedor"
        " from kavra_mat.nota_entrada a"
        " join kavra_mat.fornecedor b on b.codigo_fornecedor = a.codigo_fornecedor"
        " join kavra_mat.ordem_compra_entregue d on d.sequencial_nota_entrada = a.sequencial_nota_entrada"
        " join kavra_mat.ordem_compra c on c.ano_ordem_compra = d.ano_ordem_compra"
        "  and c.numero_ordem_compra = d.numero_ordem_compra"
        " left join kavra_mat.participante_compra e on e.ano_processo = c.ano_processo"
        "  and e.numero_processo = c.numero_processo and e.codigo_fornecedor = c.codigo_fornecedor"
        " join kavra_mat.item_entrada f on f.sequencial_nota_entrada = a.sequencial_nota_entrada"
        " where f.codigo_material = :material) x) y"
        " where y.linha <= 3\n"
        "order by y.linha");
}

// Sorted before it is cut to four, so that the four are the newest.
QString openRequests()
{
    return QStringLiteral(
        "select u.* from ("
        " select s.data, s.quantidade,"
        " concat(cast(:rotulo_sem_processo as text), s.ano_solicitacao, '/', s.numero_solicitacao) as situacao,"
        " s.codigo_material"
        " from kavra_mat.solicitacao_compra s"
        " where s.codigo_material = :material and s.ano_processo is null and s.numero_processo is null"
        " union"
        " select o.data_emissao, sum(s.quantidade),"
        " concat(cast(:rotulo_nao_entregue as text), i.ano_ordem_compra, '/', i.numero_ordem_compra), i.codigo_material"
        " from kavra_mat.solicitacao_compra s"
        " join kavra_mat.ordem_compra o on o.ano_processo = s.ano_processo and o.numero_processo = s.numero_processo"
        " join kavra_mat.item_compra i on i.ano_ordem_compra = o.ano_ordem_compra"
        "  and i.numero_ordem_compra = o.numero_ordem_compra and i.codigo_material = s.codigo_material"
        " where s.codigo_material = :material and not exists (select 1 from kavra_mat.ordem_compra_entregue e"
        "  where e.ano_ordem_compra = i.ano_ordem_compra and e.numero_ordem_compra = i.numero_ordem_compra)"
        " group by o.data_emissao, i.ano_ordem_compra, i.numero_ordem_compra, i.codigo_material) u\n"
        "order by u.data desc, u.situacao limit 4");
}

} // namespace approval::history
