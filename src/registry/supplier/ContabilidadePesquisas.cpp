/*
 * Builds the SQL text for looking up supplier accounts in the charts of a company and its group,
 * and opens the pick lists that run such searches. The statement functions touch no database: they
 * return text whose :EMPRESA and :CONTA the caller binds. The group condition is written once and
 * inserted into the larger statements, which must therefore call the account table C wherever it
 * is used. The pick lists take finished text instead, so for them the company code is written into
 * the condition.
 */
#include "registry/supplier/ContabilidadePesquisas.h"

#include "framework/TF_PesquisaGlobal.h"
#include "framework/TF_PesquisaGlobal2.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "registry/supplier/FornecedorStatements.h"

#include <memory>

namespace registry::contabilidade {

namespace {

// The module's dialog, or one of the caller's own for this search.
template <typename Dialog>
Dialog *dialogo(Dialog *global, std::unique_ptr<Dialog> &proprio, QWidget *owner)
{
    // The shared dialog is used when it exists, and proprio then stays empty.
    if (global)
        return global;
    // The caller's unique_ptr owns the new dialog, so the returned pointer is good only while that
    // variable lives.
    proprio = std::make_unique<Dialog>(owner);
    return proprio.get();
}

// The accounts of company C (:EMPRESA) and of the company whose chart C uses as its branch.
const char *const contasDoGrupo = "(C.CODIGO_EMPRESA = :EMPRESA\n"
                                  "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KAVRA_FIS.FILIAL F\n"
                                  "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

} // namespace

QString grupo()
{
    return QString::fromLatin1(contasDoGrupo);
}

// For company 12 both places where :EMPRESA stands become 12. The column names are not touched,
// since the search text includes the colon.
QString grupoDe(qlonglong empresa)
{
    // The pick lists wrap the statement and bind only their own search value.
    return grupo().replace(QLatin1String(":EMPRESA"), QString::number(empresa));
}

QVariant pesquisaGlobal(QWidget *owner, const QString &sql, int resultado)
{
    return PesquisaGlobal(owner, sql, resultado, true);
}

// proprio is declared here so that a dialog made for this search lasts through Open and is
// destroyed after its result has been taken.
QVariant pesquisaGlobal2(QWidget *owner, const QString &sql, int resultado, int campoPadrao, int operadorPadrao)
{
    std::unique_ptr<TF_PesquisaGlobal2> proprio;
    return dialogo(F_PesquisaGlobal2, proprio, owner)->Open(sql, resultado, campoPadrao, operadorPadrao, pgWordSearch);
}

QVariant pesquisaGlobal5(QWidget *owner, const QString &sql, int resultado, int campoPadrao, int operadorPadrao)
{
    std::unique_ptr<TF_PesquisaGlobal5> proprio;
    return dialogo(F_PesquisaGlobal5, proprio, owner)
        ->Open(sql, resultado, campoPadrao, operadorPadrao, pgWordSearch, QString());
}

// The quoting rule lives in fornecedor::alias; a change there also reaches the captions in
// pesquisaContaDoGrupo.
QString alias(const QString &titulo)
{
    return fornecedor::alias(titulo);
}

// No row comes back both for an unknown company and for one without accounts, so the caller cannot
// tell the two apart.
QString empresaComPlano()
{
    return QStringLiteral("SELECT E.RAZAO_SOCIAL FROM KAVRA_FIS.EMPRESA E\n"
                          " WHERE E.CODIGO_EMPRESA = :EMPRESA\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)");
}

// Looks in the company's own chart alone. EXISTS keeps one row per account even if several
// supplier rows point to it. ATIVA and POSSUI_FILHOS are returned, not filtered, which leaves the
// caller to judge an inactive or parent account.
QString contaFornecedorDaEmpresa()
{
    return QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA,\n"
                          "       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.CODIGO_EMPRESA = :EMPRESA AND C.CONTA = :CONTA\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL_FORNECEDOR CF\n"
                          "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)");
}

// The order decides which row LIMIT 1 keeps. If company 5 is a branch of 2 and both have the
// number, 5's account wins; if 5 lacks it, 2's is returned. Several other companies are ranked by
// lowest code.
QString contaDoGrupo()
{
    return QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA,\n"
                          "       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.CONTA = :CONTA\n"
                          "   AND %1\n"
                          " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, C.CODIGO_EMPRESA\n"
                          " LIMIT 1")
        .arg(grupo());
}

// The supplier test comes before the ordering, so a company's own account that suppliers may not
// use gives way to a usable one elsewhere in the group.
QString contaFornecedorDoGrupo()
{
    return QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA,\n"
                          "       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.CONTA = :CONTA\n"
                          "   AND %1\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL_FORNECEDOR CF\n"
                          "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)\n"
                          " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, C.CODIGO_EMPRESA\n"
                          " LIMIT 1")
        .arg(grupo());
}

// The inner SELECT is there to provide the alias C that the group condition names, while the outer
// table is CC. All four texts go into one arg call, which substitutes in a single pass, so a "%1"
// inside a caption is not replaced again.
QString pesquisaContaDoGrupo(qlonglong empresa, const QString &conta, const QString &descricao,
                             const QString &classificacao)
{
    return QStringLiteral("SELECT CC.CONTA %1, CC.DESCRICAO %2, CC.CLASSIFICACAO %3\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL CC\n"
                          " WHERE CC.CODIGO_CONTA_CONTABIL IN (SELECT C.CODIGO_CONTA_CONTABIL FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          "                                     WHERE %4)\n"
                          "   AND CC.ATIVA = 1\n"
                          "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL_FORNECEDOR CF\n"
                          "                WHERE CF.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)\n"
                          " ORDER BY CC.CLASSIFICACAO")
        .arg(alias(conta), alias(descricao), alias(classificacao), grupoDe(empresa));
}

// The company matches as a branch or as the main company of a FILIAL row. GROUP BY merges equal
// values: parameters holding 3, 3 and 7 give two rows, 3 and 7.
QString parametrosContaAnalitica()
{
    return QStringLiteral("SELECT P.TIPO_CLASSIFICACAO_FORNEC\n"
                          "  FROM KAVRA_FIS.PARAMETROS P\n"
                          " WHERE P.CRIAR_CONTA_ANALIT_FORNECEDOR = 1\n"
                          "   AND P.UTILIZA_CONTAS_ANALITICAS = 1\n"
                          "   AND P.TIPO_CLASSIFICACAO_FORNEC IS NOT NULL\n"
                          "   AND P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KAVRA_FIS.FILIAL F\n"
                          "                             WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA OR F.CODIGO_EMPRESA = :EMPRESA)\n"
                          " GROUP BY P.TIPO_CLASSIFICACAO_FORNEC\n"
                          " ORDER BY P.TIPO_CLASSIFICACAO_FORNEC");
}

} // namespace registry::contabilidade
