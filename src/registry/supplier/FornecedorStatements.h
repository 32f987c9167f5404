#pragma once

#include <QString>
#include <QStringList>

// The supplier screen's statements.
namespace registry::fornecedor {

// A caption as a quoted column alias.
QString alias(const QString &titulo);

// The stored columns of the supplier's record, in the order the insert writes them.
const QStringList &colunasGravadas();

// The supplier of the entity (:ID_ENTIDADE) with the descriptions of its codes.
QString fornecedor();
QString fornecedorInsert();
QString fornecedorModify();
QString fornecedorDelete();

// The relationship row of the entity and the supplier type (:ID_ENTIDADE, :ID_TIPO_ENTIDADE).
QString relacEntidade();
QString insRelacEntidade();

// The configuration's default supplier account.
QString contaDefault();

// The block history of the supplier (:CODIGO_FORNECEDOR), oldest first.
QString bloqueios();
QString bloquear();
// The type of the supplier's newest block row.
QString verificaBloqueio();

// The pick lists.
QString orgaoSanitario();
// The reception forms and the establishment natures from DUAL: the captions
// are bound (:D0 ... in the language shown).
QString formasRecepcao();
QString naturezasEstabelecimento();

// The supplier's own account by number (:CONTA), only accounts without
// children: the current company's (:EMPRESA) first, then by company.
QString contaPorNumero();
// The description of an account a supplier may use (:CONTA): active,
// without children and listed for suppliers; the current company's first.
QString descricaoContaFornecedor();
// How many accounts suppliers may use (:EMPRESA, 0 for every company).
QString contasDisponiveis();

// The look-ups' statements; the titles are the columns' captions.
QString pesquisaBanco(const QString &nome, const QString &codigo);
QString pesquisaHistorico(const QString &descricao, const QString &codigo);
QString pesquisaLayoutOrdemCompra(const QString &descricao, const QString &codigo);
QString pesquisaTipoFornecedor(const QString &descricao, const QString &codigo);
QString pesquisaConta(const QString &conta, const QString &descricao, const QString &classificacao);
QString pesquisaModeloArquivo(const QString &codigo, const QString &descricao);
QString pesquisaModeloEtiqueta(const QString &codigo, const QString &descricao, const QString &leituras);

// A reception file model (:ID) and a label model (:ID) with their state.
QString modeloArquivo();
QString modeloEtiqueta();

} // namespace registry::fornecedor
