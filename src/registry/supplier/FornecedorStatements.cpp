/*
 * Builds the SQL text for a supplier's record, its block history, its accounts and the pick lists
 * and look-ups around it, without running any of it. Values enter as named parameters that the
 * caller binds, and column titles are the one thing put into the text itself, through alias(). The
 * select, insert and update of the main record are generated from colunasGravadas(), so they agree
 * on the columns. The statements that find, count or search accounts share one rule, tested with
 * PKG_CONTA_CONTABIL.POSSUI_FILHOS: an account with children is not offered.
 */
#include "registry/supplier/FornecedorStatements.h"

namespace registry::fornecedor {

// Doubles each quote inside the title before wrapping it, so a quote in a caption cannot end the
// identifier early: Nome "A" becomes "Nome ""A""". An empty title gives "", an empty identifier,
// so callers pass a real caption.
QString alias(const QString &titulo)
{
    QString t = titulo;
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// One list feeds fornecedor(), fornecedorInsert() and fornecedorModify(), so a column added here
// is read, inserted and updated at once. It must be a real column of KAVRA_MAT.FORNECEDOR;
// descriptions that come from joined tables belong in the fixed part of fornecedor(). The list is
// built on the first call and returned by reference for the life of the program.
const QStringList &colunasGravadas()
{
    static const QStringList colunas = {
        QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("TIPO_PESSOA"),
        QStringLiteral("CGC"), QStringLiteral("CBO"), QStringLiteral("INSCRICAO_ESTADUAL"),
        QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CEP"),
        QStringLiteral("ENDERECO"), QStringLiteral("NUMERO"), QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"),
        QStringLiteral("UF"), QStringLiteral("CAIXA_POSTAL"), QStringLiteral("E_MAIL"), QStringLiteral("FONE"),
        QStringLiteral("FAX"), QStringLiteral("ID_TIPO_FORNECEDOR"), QStringLiteral("CGC_MATRIZ"),
        QStringLiteral("NOME_VENDEDOR"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_AGENCIA"),
        QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("DIGITO_AGENCIA"),
        QStringLiteral("DIGITO_CONTA_CORRENTE"), QStringLiteral("TIPO_FORNECEDOR"), QStringLiteral("SITUACAO"),
        QStringLiteral("TIPO_CONTA"), QStringLiteral("PRECO_JUSTO"), QStringLiteral("QUALIDADE"),
        QStringLiteral("PONTUALIDADE"), QStringLiteral("ATENDIMENTO"), QStringLiteral("INDICE_DESEMPENHO"),
        QStringLiteral("CHEQUE_DEVOLVIDO"), QStringLiteral("CHEQUE_ROUBADO"), QStringLiteral("PROTESTO"),
        QStringLiteral("ACAO_JUDICIAL"), QStringLiteral("PONTUALIDADE_PAGTOS"), QStringLiteral("BALANCO_ATUAL"),
        QStringLiteral("BALANCO_ULTIMO"), QStringLiteral("BALANCO_PENULTIMO"), QStringLiteral("CODIGO_CONTA_CONTABIL"),
        QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("ID_LAYOUT_ORDEM_COMPRA"),
        QStringLiteral("FORMA_ENVIO_COTACAO"), QStringLiteral("ORGAO_EMISSOR_RG"),
        QStringLiteral("NUMERO_INSCRICAO_INSS"), QStringLiteral("SUJEITO_RETENCAO_IVA"),
        QStringLiteral("SUJEITO_PRAZO_FIXO_VECTO"), QStringLiteral("PREVIDENCIA_SOBRE_RECEITA_BRU"),
        QStringLiteral("FORMA_LANCAMENTO"), QStringLiteral("SIF"), QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS"),
        QStringLiteral("TIPO_CHAVE"), QStringLiteral("CHAVE_PIX"), QStringLiteral("FORMA_CALCULO_DIFAL"),
        QStringLiteral("ORGAO_SANITARIO"), QStringLiteral("FORMA_RECEPCAO_PROD_MAT"),
        QStringLiteral("NATUREZA_ESTABELECIMENTO"), QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"),
        QStringLiteral("ID_LAYOUT_ETIQUETA_TERCEIROS"),
    };
    return colunas;
}

// Reads the stored columns first and the descriptions after them. The F. prefix is needed because
// joined tables carry columns of the same name, such as CODIGO_BANCO in both F and B. The computed
// ORGAO_SANITARIO keeps the stored column's name, so code that asks for the field by name does not
// see the difference: type 'P' with a SIF and no organ reads as 'SIF', while type 'M' with the
// same data stays null.
QString fornecedor()
{
    QStringList colunas;
    for (const QString &c : colunasGravadas()) {
        // The sanitary organ of an old raw-material supplier with an inspection code is the federal one.
        if (c == QLatin1String("ORGAO_SANITARIO"))
            colunas << QStringLiteral("CASE WHEN F.ORGAO_SANITARIO IS NULL AND F.TIPO_FORNECEDOR = 'P' AND F.SIF IS NOT NULL"
                                      " THEN 'SIF' ELSE F.ORGAO_SANITARIO END AS ORGAO_SANITARIO");
        else
            colunas << QStringLiteral("F.") + c;
    }
    // The joins are LEFT so that a supplier with a null or unknown code still comes back, with
    // null descriptions; an inner join would make the whole record vanish. The two plain DESCRICAO
    // sources are told apart by aliases, and only the supplier type's keeps the bare name
    // DESCRICAO.
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(",\n       "))
           + QStringLiteral(
               ",\n       CC.CONTA, CC.DESCRICAO AS DESCRICAO_CONTA,\n"
               "       H.CODIGO_HISTORICO, H.DESCRICAO AS DESCRICAO_HISTORICO,\n"
               "       EMP.DESCRICAO AS DESCRICAO_EMPENHO,\n"
               "       LOC.DESCRICAO AS LAYOUT_ORDEM_COMPRA,\n"
               "       TF.CODIGO_TIPO_FORNECEDOR, TF.DESCRICAO,\n"
               "       B.NOME AS DESCRICAO_BANCO,\n"
               "       LAR.DESCRICAO AS DESCRICAO_MODELO_ARQUIVO,\n"
               "       LET.DESCRICAO AS DESCRICAO_MODELO_ETIQUETA\n"
               "  FROM KAVRA_MAT.FORNECEDOR F\n"
               "  LEFT JOIN KAVRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL\n"
               "  LEFT JOIN KAVRA_FIS.HISTORICO H ON H.ID_HISTORICO = F.ID_HISTORICO\n"
               "  LEFT JOIN KAVRA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = F.CODIGO_EMPENHO\n"
               "  LEFT JOIN KAVRA_MAT.LAYOUT_ORDEM_COMPRA LOC ON LOC.ID_LAYOUT_ORDEM_COMPRA = F.ID_LAYOUT_ORDEM_COMPRA\n"
               "  LEFT JOIN KAVRA_MAT.TIPO_FORNECEDOR TF ON TF.ID_TIPO_FORNECEDOR = F.ID_TIPO_FORNECEDOR\n"
               "  LEFT JOIN KAVRA_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO\n"
               "  LEFT JOIN KAVRA_VEN.LAYOUT_ARQUIVO_EXP_REC LAR ON LAR.ID_LAYOUT_ARQUIVO_EXP_REC = F.ID_LAYOUT_ARQUIVO_EXP_REC\n"
               "  LEFT JOIN KAVRA_VEN.LAYOUT_ETIQUETA_TERCEIROS LET\n"
               "         ON LET.ID_LAYOUT_ETIQUETA_TERCEIROS = F.ID_LAYOUT_ETIQUETA_TERCEIROS\n"
               " WHERE F.ID_ENTIDADE = :ID_ENTIDADE");
}

// The column list and the value list come from the same loop order, so each name meets its own
// parameter. A null FORMA_CALCULO_DIFAL is stored as 'U', the value novoRegistro() also gives a
// new row; the update has no such fallback and writes what is bound.
QString fornecedorInsert()
{
    QStringList valores;
    for (const QString &c : colunasGravadas())
        valores << (c == QLatin1String("FORMA_CALCULO_DIFAL") ? QStringLiteral("COALESCE(:FORMA_CALCULO_DIFAL, 'U')")
                                                               : QLatin1Char(':') + c);
    return QStringLiteral("INSERT INTO KAVRA_MAT.FORNECEDOR\n  (") + colunasGravadas().join(QStringLiteral(", "))
           + QStringLiteral(")\nVALUES\n  (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The entity's id and the supplier's code are left out of the SET list, so an update never changes
// a record's identity. The row is found by :OLD_ID_ENTIDADE, a parameter apart from the new
// values. A typical pair reads CGC = :CGC.
QString fornecedorModify()
{
    QStringList pares;
    for (const QString &c : colunasGravadas())
        if (c != QLatin1String("ID_ENTIDADE") && c != QLatin1String("CODIGO_FORNECEDOR"))
            pares << c + QStringLiteral(" = :") + c;
    return QStringLiteral("UPDATE KAVRA_MAT.FORNECEDOR SET\n  ") + pares.join(QStringLiteral(",\n  "))
           + QStringLiteral("\n WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
}

// Finds its row by the same :OLD_ID_ENTIDADE as the update, and touches neither the relationship
// row nor the block history.
QString fornecedorDelete()
{
    return QStringLiteral("DELETE FROM KAVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
}

// GravaFornecedor() runs this first and inserts the relationship when no row comes back, which
// keeps repeated saves from adding a second one.
QString relacEntidade()
{
    return QStringLiteral("SELECT ID_RELACIONAMENTO_ENTIDADE FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE\n"
                          " WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE");
}

// The key is a parameter, so the caller must draw it from the sequence before executing.
QString insRelacEntidade()
{
    return QStringLiteral("INSERT INTO KAVRA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)\n"
                          "VALUES (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE)");
}

// The configuration table is joined on the account code, so an unset or unknown default gives no
// row rather than a row of nulls. The caller has to test for the empty result.
QString contaDefault()
{
    return QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C, KAVRA.CONFIG_KAVRA K\n"
                          " WHERE C.CODIGO_CONTA_CONTABIL = K.CONTA_CONTABIL_DEFAULT_FORNEC");
}

// Keyed by the supplier's code, not by the entity's id as the main record is. The order rests on
// the sequential number, not on DATA, so rows with equal dates still have a fixed order.
QString bloqueios()
{
    return QStringLiteral("SELECT SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, USUARIO\n"
                          "  FROM KAVRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR\n"
                          " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                          " ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO");
}

// Adds a row and changes none, so the current state is whatever the latest row says. The
// sequential number, date and user that bloqueios() reads get no value from this statement.
QString bloquear()
{
    return QStringLiteral("INSERT INTO KAVRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR (MOTIVO, TIPO, CODIGO_FORNECEDOR)\n"
                          "VALUES (:MOTIVO, :TIPO, :CODIGO_FORNECEDOR)");
}

// Sorting by the sequential number downwards and keeping one row gives the current state: rows 1
// 'B' and 2 with another type yield the type of row 2. A supplier with no history gives no row at
// all, which the caller must tell apart from a type.
QString verificaBloqueio()
{
    return QStringLiteral("SELECT TIPO FROM KAVRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR\n"
                          " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                          " ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO DESC\n"
                          " LIMIT 1");
}

QString orgaoSanitario()
{
    return QStringLiteral("SELECT CODIGO FROM KAVRA_MAT.V_ORGAO_SANITARIO ORDER BY CODIGO");
}

// The first row has a null code and stands for no rule. That shifts the captions by one against
// the codes: code '0' takes :D1 and code '2' takes :D3. ORDEM puts the null row first whatever the
// database does with nulls, and the casts in the first SELECT give the union its column types. The
// captions must match the texts used for DESC_FORMA_RECEPCAO_PROD_MAT.
QString formasRecepcao()
{
    return QStringLiteral("SELECT CAST(NULL AS VARCHAR(1)) AS CODIGO, CAST(:D0 AS VARCHAR(100)) AS DESC_FORMA_RECEPCAO_PROD_MAT, 0 AS ORDEM FROM DUAL\n"
                          "UNION ALL SELECT '0', CAST(:D1 AS VARCHAR(100)), 1 FROM DUAL\n"
                          "UNION ALL SELECT '1', CAST(:D2 AS VARCHAR(100)), 2 FROM DUAL\n"
                          "UNION ALL SELECT '2', CAST(:D3 AS VARCHAR(100)), 3 FROM DUAL\n"
                          "UNION ALL SELECT '3', CAST(:D4 AS VARCHAR(100)), 4 FROM DUAL\n"
                          "UNION ALL SELECT '4', CAST(:D5 AS VARCHAR(100)), 5 FROM DUAL\n"
                          " ORDER BY ORDEM");
}

// Here the numbers do line up, code 3 taking :D3, because there is no empty row. The codes are
// numeric and ORDER BY 1 sorts on them; 0 is what a new supplier starts with.
QString naturezasEstabelecimento()
{
    return QStringLiteral("SELECT 0 AS CODIGO, CAST(:D0 AS VARCHAR(60)) AS DESCRICAO FROM DUAL\n"
                          "UNION ALL SELECT 1, CAST(:D1 AS VARCHAR(60)) FROM DUAL\n"
                          "UNION ALL SELECT 2, CAST(:D2 AS VARCHAR(60)) FROM DUAL\n"
                          "UNION ALL SELECT 3, CAST(:D3 AS VARCHAR(60)) FROM DUAL\n"
                          "UNION ALL SELECT 4, CAST(:D4 AS VARCHAR(60)) FROM DUAL\n"
                          " ORDER BY 1");
}

// The same number can exist in several companies, so the CASE ranks the current company's account
// ahead and LIMIT 1 keeps one. With the number in companies 2, 5 and 7, :EMPRESA 5 gives company
// 5, and :EMPRESA 9 gives company 2. Inactive accounts are not filtered out; ATIVA is returned so
// that the caller can tell.
QString contaPorNumero()
{
    return QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA,\n"
                          "       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS POSSUI_FILHOS\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.CONTA = :CONTA\n"
                          "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
                          " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, C.CODIGO_EMPRESA\n"
                          " LIMIT 1");
}

// Stricter than contaPorNumero(): the account must also be active and appear in
// CONTA_CONTABIL_FORNECEDOR, so a number found there may give no row here. The choice between
// companies follows the same order. EXISTS avoids repeated rows when an account is listed several
// times.
QString descricaoContaFornecedor()
{
    return QStringLiteral("SELECT C.DESCRICAO\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.CONTA = :CONTA\n"
                          "   AND C.ATIVA = 1\n"
                          "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL_FORNECEDOR CF\n"
                          "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)\n"
                          " ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END, C.CODIGO_EMPRESA\n"
                          " LIMIT 1");
}

// Applies the same conditions as descricaoContaFornecedor() without the number. Being a count it
// gives one row even when nothing matches, with N at 0. With :EMPRESA at 0 the last condition is
// true for each account and the company no longer matters.
QString contasDisponiveis()
{
    return QStringLiteral("SELECT COUNT(*) AS N\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.ATIVA = 1\n"
                          "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL_FORNECEDOR CF\n"
                          "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)\n"
                          "   AND (:EMPRESA = 0 OR C.CODIGO_EMPRESA = :EMPRESA)");
}

// No wildcard is added around :WordSearch, so the bound value must carry its own % for a partial
// match. Both titles go through one arg() call, which replaces the markers in a single pass;
// chained calls would also replace a %2 that happened to be inside the first title.
QString pesquisaBanco(const QString &nome, const QString &codigo)
{
    return QStringLiteral("SELECT NOME %1, CODIGO_BANCO %2 FROM KAVRA_FIN.BANCO\n WHERE NOME LIKE :WordSearch")
        .arg(alias(nome), alias(codigo));
}

// Returns the history's CODIGO_HISTORICO, whereas the supplier's record stores ID_HISTORICO, so
// the chosen value is not the one to store directly.
QString pesquisaHistorico(const QString &descricao, const QString &codigo)
{
    return QStringLiteral("SELECT DESCRICAO %1, CODIGO_HISTORICO %2 FROM KAVRA_FIS.HISTORICO\n WHERE DESCRICAO LIKE :WordSearch")
        .arg(alias(descricao), alias(codigo));
}

// The value in the second column is the id that the supplier's record stores.
QString pesquisaLayoutOrdemCompra(const QString &descricao, const QString &codigo)
{
    return QStringLiteral("SELECT DESCRICAO %1, ID_LAYOUT_ORDEM_COMPRA %2 FROM KAVRA_MAT.LAYOUT_ORDEM_COMPRA\n"
                          " WHERE DESCRICAO LIKE :WordSearch")
        .arg(alias(descricao), alias(codigo));
}

// Gives CODIGO_TIPO_FORNECEDOR, while the record stores ID_TIPO_FORNECEDOR; the choice has to be
// turned into the id before it is saved.
QString pesquisaTipoFornecedor(const QString &descricao, const QString &codigo)
{
    return QStringLiteral("SELECT DESCRICAO %1, CODIGO_TIPO_FORNECEDOR %2 FROM KAVRA_MAT.TIPO_FORNECEDOR\n"
                          " WHERE DESCRICAO LIKE :WordSearch")
        .arg(alias(descricao), alias(codigo));
}

// DISTINCT folds an account repeated in several companies into one line when number, description
// and classification agree. The company and the account's key are left out for that reason, so the
// result is a number that still has to be resolved for a company. With DISTINCT the sort column
// must stay in the select list.
QString pesquisaConta(const QString &conta, const QString &descricao, const QString &classificacao)
{
    return QStringLiteral("SELECT DISTINCT C.CONTA %1, C.DESCRICAO %2, C.CLASSIFICACAO %3\n"
                          "  FROM KAVRA_FIS.CONTA_CONTABIL C\n"
                          " WHERE C.DESCRICAO LIKE :WordSearch\n"
                          "   AND C.ATIVA = 1\n"
                          "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
                          "   AND EXISTS (SELECT 1 FROM KAVRA_FIS.CONTA_CONTABIL_FORNECEDOR CF\n"
                          "                WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)\n"
                          " ORDER BY C.CLASSIFICACAO")
        .arg(alias(conta), alias(descricao), alias(classificacao));
}

// The id comes before the description here, the reverse of the bank and history look-ups, so a
// caller that picks a result by column position must use the right one. Only active models meant
// for reception are offered.
QString pesquisaModeloArquivo(const QString &codigo, const QString &descricao)
{
    return QStringLiteral("SELECT ID_LAYOUT_ARQUIVO_EXP_REC %1, DESCRICAO %2 FROM KAVRA_VEN.LAYOUT_ARQUIVO_EXP_REC\n"
                          " WHERE RECEPCAO = 1 AND ATIVO = 1 AND DESCRICAO LIKE :WordSearch")
        .arg(alias(codigo), alias(descricao));
}

// Adds LEITURAS as a third column after the id and the description; inactive label models are left
// out.
QString pesquisaModeloEtiqueta(const QString &codigo, const QString &descricao, const QString &leituras)
{
    return QStringLiteral("SELECT LET.ID_LAYOUT_ETIQUETA_TERCEIROS %1, LET.DESCRICAO %2, LET.LEITURAS %3\n"
                          "  FROM KAVRA_VEN.LAYOUT_ETIQUETA_TERCEIROS LET\n"
                          " WHERE LET.ATIVO = 1 AND LET.DESCRICAO LIKE :WordSearch")
        .arg(alias(codigo), alias(descricao), alias(leituras));
}

// Does not filter on ATIVO or RECEPCAO, unlike pesquisaModeloArquivo(), so a model already stored
// in a record is still found after it was switched off. The flags come back for the caller to
// judge.
QString modeloArquivo()
{
    return QStringLiteral("SELECT DESCRICAO, ATIVO, RECEPCAO FROM KAVRA_VEN.LAYOUT_ARQUIVO_EXP_REC\n"
                          " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID");
}

// Finds an inactive label model too and reports it through ATIVO, so that a stored id can still
// show its description.
QString modeloEtiqueta()
{
    return QStringLiteral("SELECT DESCRICAO, ATIVO FROM KAVRA_VEN.LAYOUT_ETIQUETA_TERCEIROS\n"
                          " WHERE ID_LAYOUT_ETIQUETA_TERCEIROS = :ID");
}

} // namespace registry::fornecedor
