#include "registry/EntityStatements.h"

#include <QStringList>

namespace registry {

const RoleFilter roleFilters[9] = {
    {"CheckBox1", 6, "tipo1"},  // Assessor Pecuário
    {"CheckBox2", 1, "tipo2"},  // Cliente
    {"CheckBox3", 3, "tipo3"},  // Fornecedor
    {"CheckBox4", 7, "tipo4"},  // Funcionário
    {"CheckBox5", 5, "tipo5"},  // Pecuarista
    {"CheckBox6", 2, "tipo6"},  // Agente
    {"CheckBox7", 4, "tipo7"},  // Transportadora
    {"CheckBox8", 9, "tipo8"},  // Cooperado
    {"cbxTerceiro", 10, "tipo9"}, // Terceiro
};

QString continuationMarker()
{
    return QStringLiteral("/*CONTINUACAO DA CLAUSULA WHERE*/");
}

// No sort of its own, so that the first page comes without reading the table.
QString entityListStatement()
{
    return QStringLiteral(
        "SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.ID_SETUP_TIPO_CADASTRO, E.NOME, E.FANTASIA, E.ENDERECO,\n"
        "       E.BAIRRO, E.CIDADE, E.CEP, E.UF, E.E_MAIL, E.CAIXA_POSTAL, E.FONE, E.FAX, E.TIPO_ENTIDADE,\n"
        "       E.CPF_CNPJ, E.RG_INSCRICAO, E.APROVACAO, E.DATA_VALIDADE, E.OBSERVACAO, E.DATA_NASCIMENTO,\n"
        "       E.CODIGO_ANTIGO, E.CELULAR, E.COMPLEMENTO_ENDERECO, E.SIMPLES_NACIONAL, E.NUMERO_RG, E.ATIVA,\n"
        "       (SELECT MAX(F.CODIGO_FUNCIONARIO) FROM KAVRA_RH.FUNCIONARIO F\n"
        "         WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND F.DATA_DEMISSAO IS NULL) AS CODIGO_FUNCIONARIO\n"
        "  FROM KAVRA_VEN.ENTIDADE E\n"
        "/* Clausula WHERE */\n"
        " WHERE (EXISTS (SELECT 1 FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
        "                 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "                   AND R.ID_TIPO_ENTIDADE IN (:tipo1, :tipo2, :tipo3, :tipo4, :tipo5, :tipo6, :tipo7,\n"
        "                                              :tipo8, :tipo9))\n"
        "        OR NOT EXISTS (SELECT 1 FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
        "                        WHERE R.ID_ENTIDADE = E.ID_ENTIDADE))\n"
        "   AND E.ATIVA = :ativa\n"
        "/*CONTINUACAO DA CLAUSULA WHERE*/\n"
        "/* Clausula ORDER BY */");
}

// A user without an employee record sees none; one allowed to make
// pre-registrations effective sees every user's, the others their own. The
// permission is read over the user's records, so that several records (one
// per company) do not repeat the rows.
QString preRegistrationStatement()
{
    return QStringLiteral(
        "SELECT * FROM (\n"
        "SELECT X.*, CASE WHEN X.DADOS_REPRESENTANTE = '-' THEN NULL ELSE X.DADOS_REPRESENTANTE END\n"
        "         AS DESCRICAO_REPRESENTANTE\n"
        "  FROM (SELECT EPC.ID_ENTIDADE_PRE_CADASTRO, EPC.ID_ENTIDADE, EPC.RAZAO_SOCIAL, EPC.FANTASIA,\n"
        "               EPC.ENDERECO, EPC.ENDERECO_NUMERO, EPC.ENDERECO_COMPLEMENTO, EPC.ENDERECO_BAIRRO,\n"
        "               EPC.CIDADE, EPC.CEP, EPC.UF, EPC.E_MAIL, EPC.CAIXA_POSTAL, EPC.FONE, EPC.FAX,\n"
        "               EPC.CELULAR, EPC.CONTATO, EPC.TIPO_ENTIDADE, EPC.CPF_CNPJ, EPC.RG_INSCRICAO,\n"
        "               EPC.INSCRICAO_MUNICIPAL, EPC.DATA_EFETIVACAO, EPC.DATA_CADASTRO, EPC.DATA_NASCIMENTO,\n"
        "               EPC.DATA_CANCELAMENTO, EPC.SITUACAO, EPC.MOTIVO_CANCELAMENTO,\n"
        "               EPC.SUGESTAO_LIMITE_CREDITO, EPC.SEQUENCIAL_REGIAO_VENDA, EPC.SEQUENCIAL_TABELA_PRECO,\n"
        "               EPC.USUARIO_CRIACAO, EPC.OBSERVACAO, EPC.CODIGO_REPRESENTANTE,\n"
        "               EPC.USUARIO_CRIACAO_EFETIVA, EPC.ID_PAIS,\n"
        "               SUBSTR(CASE EPC.TIPO_ENTIDADE WHEN 'J' THEN KAVRA.FORMATA_CNPJ(EPC.CPF_CNPJ)\n"
        "                                             WHEN 'F' THEN KAVRA.FORMATA_CPF(EPC.CPF_CNPJ)\n"
        "                                             ELSE EPC.CPF_CNPJ END, 1, 20) AS CPF_CNPJ_FORMATADO,\n"
        "               P.CODIGO_PAIS, P.DESCRICAO AS DESCRICAO_PAIS,\n"
        "               R.RAZAO_SOCIAL AS RAZAO_SOCIAL_AGENTE, R.NOME_FANTASIA AS NOME_FANTASIA_AGENTE,\n"
        "               RV.NOME AS DESCRICAO_REGIAO_VENDA,\n"
        "               TP.NUMERO_TABELA, TP.DESCRICAO AS DESCRICAO_TABELA_PRECO,\n"
        "               CONCAT(EPC.CODIGO_REPRESENTANTE, '-', R.NOME_FANTASIA) AS DADOS_REPRESENTANTE\n"
        "          FROM KAVRA_VEN.ENTIDADE_PRE_CADASTRO EPC\n"
        "          LEFT JOIN KAVRA_FIS.PAIS P ON P.ID_PAIS = EPC.ID_PAIS\n"
        "          LEFT JOIN KAVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = EPC.CODIGO_REPRESENTANTE\n"
        "          LEFT JOIN KAVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = EPC.SEQUENCIAL_REGIAO_VENDA\n"
        "          LEFT JOIN KAVRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = EPC.SEQUENCIAL_TABELA_PRECO\n"
        "         WHERE EPC.SITUACAO = 'P'\n"
        "           AND EXISTS (SELECT 1 FROM KAVRA_RH.FUNCIONARIO FU\n"
        "                        WHERE FU.USERNAME = USER\n"
        "                          AND (EPC.USUARIO_CRIACAO = USER OR FU.PERMITE_EFETIVAR_PRE_CAD_ENTID = 1))\n"
        "       ) X\n"
        ") TMP");
}

QStringList historyTables()
{
    return {QStringLiteral("<<TODAS>>"),
            QStringLiteral("KAVRA_PEC.PECUARISTA"),
            QStringLiteral("KAVRA_PEC.ASSESSOR_PECUARIO"),
            QStringLiteral("KAVRA_FIN.REPRESENTANTE"),
            QStringLiteral("KAVRA_COOP.COOPERADO"),
            QStringLiteral("KAVRA_VEN.TRANSPORTADORA"),
            QStringLiteral("KAVRA_VEN.ENTIDADE"),
            QStringLiteral("KAVRA_RH.FUNCIONARIO"),
            QStringLiteral("KAVRA_FIN.CLIENTE"),
            QStringLiteral("KAVRA_MAT.FORNECEDOR"),
            QStringLiteral("KAVRA_VEN.TRANSPORTADORA_SEGURO"),
            QStringLiteral("KAVRA_FIN.INSTRUCAO_CLIENTE"),
            QStringLiteral("KAVRA_FIN.ESPECIE_COBRANCA_CLIENTE"),
            QStringLiteral("KAVRA_VEN.LINHA_CLIENTE"),
            QStringLiteral("KAVRA_FIN.CLIENTE_ETIQUETA"),
            QStringLiteral("KAVRA_VEN.CATEGORIA_PEDIDO_CLIENTE"),
            QStringLiteral("KAVRA_FIN.CLIENTE_TABELA_PRECO"),
            QStringLiteral("KAVRA_VEN.CNAE_CLIENTE")};
}

// The log's key names the entity whose record changed: the tables keyed by
// the entity alone log its id, the others a code equal to the entity's code.
// The window compares the moment itself, so that the log's date index serves
// it; the final day counts whole.
QString changeHistoryStatement()
{
    QStringList quoted;
    const QStringList tables = historyTables();
    for (qsizetype i = 1; i < tables.size(); ++i)
        quoted << QLatin1Char('\'') + tables[i] + QLatin1Char('\'');
    return QStringLiteral(
               "/*PRG# 8419*/\n"
               "SELECT * FROM (\n"
               "SELECT LOG.DATA_ALTERACAO, LOG.USUARIO, LOG.NOME_TABELA, LOG.CHAVE_TABELA, LOG.NOME_CAMPO,\n"
               "       LOG.VALOR_ANTERIOR, LOG.VALOR_ATUAL, COALESCE(EI.CODIGO_ENTIDADE, EC.CODIGO_ENTIDADE) AS CODIGO_ENTIDADE\n"
               "  FROM KAVRA.PARAMETRO_LOG LOG\n"
               "  LEFT JOIN KAVRA_VEN.ENTIDADE EI\n"
               "    ON LOG.NOME_TABELA IN (%2) AND EI.ID_ENTIDADE = %3\n"
               "  LEFT JOIN KAVRA_VEN.ENTIDADE EC\n"
               "    ON LOG.NOME_TABELA NOT IN (%2) AND EC.CODIGO_ENTIDADE = %3\n"
               " WHERE LOG.NOME_TABELA IN (%1)\n"
               "   AND LOG.DATA_ALTERACAO >= CAST(:DATA_ALTERACAO_INICIAL AS DATE)\n"
               "   AND LOG.DATA_ALTERACAO < CAST(:DATA_ALTERACAO_FINAL AS DATE) + 1\n"
               "   AND (:NOME_TABELA = '<<TODAS>>' OR LOG.NOME_TABELA = :NOME_TABELA)\n"
               "   AND COALESCE(EI.ID_ENTIDADE, EC.ID_ENTIDADE) IS NOT NULL\n"
               ") X\n"
               "/* Clausula WHERE */\n"
               "/* Clausula ORDER BY */\n"
               "ORDER BY DATA_ALTERACAO DESC")
        .arg(quoted.join(QStringLiteral(", ")),
             QStringLiteral("'KAVRA_RH.FUNCIONARIO', 'KAVRA_PEC.PECUARISTA', 'KAVRA_PEC.ASSESSOR_PECUARIO',"
                            " 'KAVRA_COOP.COOPERADO'"),
             QStringLiteral("CASE WHEN LOG.CHAVE_TABELA ~ '^[0-9]{1,10}$'"
                            " THEN CAST(LOG.CHAVE_TABELA AS NUMERIC) END"));
}

} // namespace registry
