#pragma once

#include "framework/SearchDialog.h"

#include <QString>
#include <QVariant>

class QWidget;

// What the supplier's accounting lists share: the module-wide pick lists
// (or one of the caller's own when the module has not made them) and the
// statements on the companies' charts of accounts.
namespace registry::contabilidade {

// TF_PesquisaGlobal with :WordSearch in the statement; null when cancelled.
QVariant pesquisaGlobal(QWidget *owner, const QString &sql, int resultado);
// The wrapped pick lists; null when cancelled.
QVariant pesquisaGlobal2(QWidget *owner, const QString &sql, int resultado, int campoPadrao, int operadorPadrao);
QVariant pesquisaGlobal5(QWidget *owner, const QString &sql, int resultado, int campoPadrao, int operadorPadrao);

// A caption as a quoted column alias.
QString alias(const QString &titulo);

// The company's name (:EMPRESA) when it has a chart of accounts.
QString empresaComPlano();
// An account a supplier may be posted to, by company (:EMPRESA) and number
// (:CONTA): CODIGO_CONTA_CONTABIL, DESCRICAO, ATIVA, POSSUI_FILHOS.
QString contaFornecedorDaEmpresa();
// An account by number (:CONTA) among the accounts of company C (:EMPRESA)
// and of the company it is a branch of, C's own first; the same columns.
QString contaDoGrupo();
// The same among the accounts a supplier may be posted to.
QString contaFornecedorDoGrupo();
// The condition on C.CODIGO_EMPRESA for the accounts of company C (:EMPRESA)
// and of the company whose chart C uses as its branch.
QString grupo();
// The same with C's code written in (for the pick lists).
QString grupoDe(qlonglong empresa);
// The accounts of C that suppliers may use: active, of the last level.
QString pesquisaContaDoGrupo(qlonglong empresa, const QString &conta, const QString &descricao,
                             const QString &classificacao);
// The classifications the company group's parameters (:EMPRESA) make
// suppliers' analytic accounts under, one row each.
QString parametrosContaAnalitica();

} // namespace registry::contabilidade
