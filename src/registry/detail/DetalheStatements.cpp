/*
 * Supplies the SQL texts behind the entity detail: the entity's own row, the records of its roles,
 * and the setup, blocking and lookup queries. The functions keep no state and run nothing; the
 * caller binds the named parameters, whose names are therefore part of the contract. papel,
 * papelDelete and papelCopia pick the text by role, and an empty string means there is no
 * statement to run. The :OLD_ parameters stand only in WHERE clauses, so the key that finds a row
 * is bound apart from the values written to it.
 */
#include "registry/detail/DetalheStatements.h"

namespace registry::detalhe {

// The LEFT JOIN keeps an entity that has no country, with the country fields null. MAX makes the
// subquery yield a single value even when several employee rows are open, and null when none is.
// concat treats null as empty text, so code 12 without a name gives "12 - ", and the varchar casts
// cut longer text without an error.
QString entidade()
{
    return QStringLiteral(
        "SELECT E.*,\n"
        "       concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)::varchar(120) AS DESCRICAO_ENTIDADE,\n"
        "       concat(E.USUARIO, ' - ', to_char(E.DATA_CADASTRO, 'DD/MM/YYYY'))::varchar(150) AS CADASTRO,\n"
        "       P.DESCRICAO AS DESCRICAO_PAIS, P.CODIGO_PAIS,\n"
        "       (SELECT MAX(F.CODIGO_FUNCIONARIO) FROM KAVRA_RH.FUNCIONARIO F\n"
        "         WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND F.DATA_DEMISSAO IS NULL) AS CODIGO_FUNCIONARIO\n"
        "  FROM KAVRA_VEN.ENTIDADE E\n"
        "  LEFT JOIN KAVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
        " WHERE E.ID_ENTIDADE = :ID_ENTIDADE");
}

// The key is bound like the other values and nothing is returned, so the caller must have the new
// ID_ENTIDADE beforehand. The registration date and user are bound too. Columns and parameters
// pair up by position: a new field goes in at the same place in both lists.
QString entidadeInsert()
{
    return QStringLiteral(
        "INSERT INTO KAVRA_VEN.ENTIDADE\n"
        "  (ID_ENTIDADE, CODIGO_ENTIDADE, ID_SETUP_TIPO_CADASTRO, TIPO_ENTIDADE, CPF_CNPJ, DOCUMENTO_TEMPORARIO,\n"
        "   RG_INSCRICAO, INSCRICAO_MUNICIPAL, NUMERO_RG, NOME, FANTASIA, CEP, ENDERECO, NUMERO,\n"
        "   COMPLEMENTO_ENDERECO, BAIRRO, CIDADE, UF, ID_PAIS, E_MAIL, CAIXA_POSTAL, FONE, FAX, CELULAR, CONTATO,\n"
        "   OBSERVACAO, CODIGO_ANTIGO, APROVACAO, DATA_VALIDADE, IERG, COMISSAO, SENHA_EMAIL_REMETENTE,\n"
        "   DATA_NASCIMENTO, DATA_CADASTRO, USUARIO, REGIME_ESPECIAL, SIMPLES_NACIONAL, NAO_CONTRIBUINTE_ICMS,\n"
        "   PARTE_RELACIONADA, CODIGO_CNAE, ATIVA)\n"
        "VALUES\n"
        "  (:ID_ENTIDADE, :CODIGO_ENTIDADE, :ID_SETUP_TIPO_CADASTRO, :TIPO_ENTIDADE, :CPF_CNPJ, :DOCUMENTO_TEMPORARIO,\n"
        "   :RG_INSCRICAO, :INSCRICAO_MUNICIPAL, :NUMERO_RG, :NOME, :FANTASIA, :CEP, :ENDERECO, :NUMERO,\n"
        "   :COMPLEMENTO_ENDERECO, :BAIRRO, :CIDADE, :UF, :ID_PAIS, :E_MAIL, :CAIXA_POSTAL, :FONE, :FAX, :CELULAR,\n"
        "   :CONTATO, :OBSERVACAO, :CODIGO_ANTIGO, :APROVACAO, :DATA_VALIDADE, :IERG, :COMISSAO,\n"
        "   :SENHA_EMAIL_REMETENTE, :DATA_NASCIMENTO, :DATA_CADASTRO, :USUARIO, :REGIME_ESPECIAL,\n"
        "   :SIMPLES_NACIONAL, :NAO_CONTRIBUINTE_ICMS, :PARTE_RELACIONADA, :CODIGO_CNAE, :ATIVA)");
}

// Writes fewer columns than the insert. ID_SETUP_TIPO_CADASTRO, DATA_VALIDADE, IERG, COMISSAO,
// SENHA_EMAIL_REMETENTE, DATA_CADASTRO, USUARIO and ATIVA are left as stored, so a change made to
// them in the form is not saved by this statement; ATIVA has its own in bloqueioDesbloqueio.
QString entidadeModify()
{
    return QStringLiteral(
        "UPDATE KAVRA_VEN.ENTIDADE SET\n"
        "       CODIGO_ENTIDADE = :CODIGO_ENTIDADE, TIPO_ENTIDADE = :TIPO_ENTIDADE, CPF_CNPJ = :CPF_CNPJ,\n"
        "       DOCUMENTO_TEMPORARIO = :DOCUMENTO_TEMPORARIO, RG_INSCRICAO = :RG_INSCRICAO,\n"
        "       INSCRICAO_MUNICIPAL = :INSCRICAO_MUNICIPAL, NUMERO_RG = :NUMERO_RG, NOME = :NOME,\n"
        "       FANTASIA = :FANTASIA, CEP = :CEP, ENDERECO = :ENDERECO, NUMERO = :NUMERO,\n"
        "       COMPLEMENTO_ENDERECO = :COMPLEMENTO_ENDERECO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF,\n"
        "       ID_PAIS = :ID_PAIS, E_MAIL = :E_MAIL, CAIXA_POSTAL = :CAIXA_POSTAL, FONE = :FONE, FAX = :FAX,\n"
        "       CELULAR = :CELULAR, CONTATO = :CONTATO, OBSERVACAO = :OBSERVACAO, CODIGO_ANTIGO = :CODIGO_ANTIGO,\n"
        "       APROVACAO = :APROVACAO, DATA_NASCIMENTO = :DATA_NASCIMENTO, REGIME_ESPECIAL = :REGIME_ESPECIAL,\n"
        "       SIMPLES_NACIONAL = :SIMPLES_NACIONAL, NAO_CONTRIBUINTE_ICMS = :NAO_CONTRIBUINTE_ICMS,\n"
        "       PARTE_RELACIONADA = :PARTE_RELACIONADA, CODIGO_CNAE = :CODIGO_CNAE\n"
        " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
}

// Reads the records an entity has in one role. All of them need :ID_ENTIDADE; the adviser and
// Pecuarista texts also need :ID_TIPO_ENTIDADE, because they look at the entity's role links.
QString papel(Papel p)
{
    switch (p) {
    // The second half adds a row with zeros for the role link, so an entity linked as adviser is
    // found even without an adviser record. Entity 7 with record 3 and the link gives two rows,
    // keyed 3 and 0; with the link alone, only the one keyed 0. There is no ORDER BY, so the order
    // of the two is not fixed.
    case Papel::AssessorPecuario:
        return QStringLiteral(
            "SELECT A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO\n"
            "  FROM KAVRA_PEC.ASSESSOR_PECUARIO A\n"
            " WHERE A.ID_ENTIDADE = :ID_ENTIDADE\n"
            "UNION ALL\n"
            "SELECT 0, R.ID_ENTIDADE, 0\n"
            "  FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
            " WHERE R.ID_ENTIDADE = :ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE");
    // Reads from V_CLIENTE, while papelDelete and papelCopia write to CLIENTE, so a change of
    // columns has to be followed in both.
    case Papel::Cliente:
        return QStringLiteral("SELECT C.* FROM KAVRA_FIN.V_CLIENTE C WHERE C.ID_ENTIDADE = :ID_ENTIDADE ORDER BY C.RAZAO_SOCIAL");
    case Papel::Fornecedor:
        return QStringLiteral(
            "SELECT ID_ENTIDADE, CODIGO_FORNECEDOR, UF, RAZAO_SOCIAL, NOME_FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE,\n"
            "       CEP, CGC, INSCRICAO_ESTADUAL, FONE, FAX, CAIXA_POSTAL, TIPO_PESSOA, E_MAIL\n"
            "  FROM KAVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE");
    // Employees and third parties share the FUNCIONARIO table and are told apart by TIPO, 'PR'
    // here and 'TR' for Terceiro. PostgreSQL puts nulls first in a descending sort, so records
    // without a dismissal date lead the list.
    case Papel::Funcionario:
        return QStringLiteral(
            "SELECT ID_ENTIDADE, NOME, DATA_NASCIMENTO, DATA_DEMISSAO, SITUACAO\n"
            "  FROM KAVRA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO = 'PR'\n"
            " ORDER BY DATA_DEMISSAO DESC");
    // The role is read from the link table, whereas papelDelete removes the PECUARISTA record; the
    // link itself goes through delRelacEntidade.
    case Papel::Pecuarista:
        return QStringLiteral(
            "SELECT ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE\n"
            "  FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE\n"
            " WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE");
    case Papel::Representante:
        return QStringLiteral(
            "SELECT ID_ENTIDADE, TIPO_PESSOA, CGC_CPF, INSCRICAO_ESTADUAL_RG, RAZAO_SOCIAL, NOME_FANTASIA, CEP,\n"
            "       ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CAIXA_POSTAL, E_MAIL, FONE, FAX, FONE_CELULAR\n"
            "  FROM KAVRA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :ID_ENTIDADE");
    // SEQUENCIAL_TRANSPORTADORA is read because papelDelete and papelCopia both need it to find
    // the record.
    case Papel::Transportadora:
        return QStringLiteral(
            "SELECT SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF,\n"
            "       CGC, INSCRICAO_ESTADUAL, TELEFONE, FAX\n"
            "  FROM KAVRA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = :ID_ENTIDADE");
    case Papel::Cooperado:
        return QStringLiteral("SELECT C.* FROM KAVRA_COOP.COOPERADO C WHERE C.ID_ENTIDADE = :ID_ENTIDADE");
    case Papel::Terceiro:
        return QStringLiteral(
            "SELECT ID_ENTIDADE, NOME, DATA_NASCIMENTO, DATA_DEMISSAO, SITUACAO\n"
            "  FROM KAVRA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO = 'TR'\n"
            " ORDER BY DATA_DEMISSAO DESC");
    }
    // The switch has no default, so a compiler with that warning on can point out a role added to
    // Papel but not here.
    return {};
}

// The key to bind depends on the role. The adviser and Cooperado go by their own record's id,
// Transportadora by its sequence number and the entity together, and the others by the entity
// alone, which removes each matching record the entity has.
QString papelDelete(Papel p)
{
    switch (p) {
    case Papel::AssessorPecuario:
        return QStringLiteral("DELETE FROM KAVRA_PEC.ASSESSOR_PECUARIO WHERE ID_ASSESSOR_PECUARIO = :ID_ASSESSOR_PECUARIO");
    case Papel::Cliente:
        return QStringLiteral("DELETE FROM KAVRA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE");
    case Papel::Fornecedor:
        return QStringLiteral("DELETE FROM KAVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE");
    // Only records without a dismissal date go; those of an ended employment stay as history. The
    // same holds for Terceiro, with its own TIPO.
    case Papel::Funcionario:
        return QStringLiteral(
            "DELETE FROM KAVRA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE AND DATA_DEMISSAO IS NULL AND TIPO = 'PR'");
    case Papel::Pecuarista:
        return QStringLiteral("DELETE FROM KAVRA_PEC.PECUARISTA WHERE ID_ENTIDADE = :ID_ENTIDADE");
    case Papel::Representante:
        return QStringLiteral("DELETE FROM KAVRA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :ID_ENTIDADE");
    case Papel::Transportadora:
        return QStringLiteral(
            "DELETE FROM KAVRA_VEN.TRANSPORTADORA\n"
            " WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :ID_ENTIDADE");
    case Papel::Cooperado:
        return QStringLiteral("DELETE FROM KAVRA_COOP.COOPERADO WHERE ID_COOPERADO = :ID_COOPERADO");
    case Papel::Terceiro:
        return QStringLiteral(
            "DELETE FROM KAVRA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE AND DATA_DEMISSAO IS NULL AND TIPO = 'TR'");
    }
    return {};
}

// Carries the entity's shared data over to the role's own record. Parameters keep one set of names
// while the columns differ by table: :CGC goes to CGC_CPF for Representante, and :FONE to TELEFONE
// for Transportadora.
QString papelCopia(Papel p)
{
    switch (p) {
    // The city code is looked up from :CEP_CIDADE, which is bound apart from :CEP. A code not in
    // the CEP table makes the subquery empty and sets CODIGO_CIDADE to null, replacing what was
    // stored; more than one match makes the whole update fail.
    case Papel::Cliente:
        return QStringLiteral(
            "UPDATE KAVRA_FIN.CLIENTE SET\n"
            "       TIPO_PESSOA = :TIPO_PESSOA, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,\n"
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTAZIA = :NOME_FANTASIA, CEP = :CEP, ENDERECO = :ENDERECO,\n"
            "       NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF, CAIXA_POSTAL = :CAIXA_POSTAL,\n"
            "       E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX,\n"
            "       CODIGO_CIDADE = (SELECT C.ID_CIDADE FROM KAVRA_FIN.CEP CEP\n"
            "                          JOIN KAVRA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE\n"
            "                         WHERE CEP.CEP = :CEP_CIDADE)\n"
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    case Papel::Fornecedor:
        return QStringLiteral(
            "UPDATE KAVRA_MAT.FORNECEDOR SET\n"
            "       UF = :UF, RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, ENDERECO = :ENDERECO,\n"
            "       NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, CEP = :CEP, CGC = :CGC,\n"
            "       INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL, FONE = :FONE, FAX = :FAX, CAIXA_POSTAL = :CAIXA_POSTAL,\n"
            "       TIPO_PESSOA = :TIPO_PESSOA, E_MAIL = :E_MAIL\n"
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    // There is no test on the dismissal date, so the name and birth date change on the entity's
    // ended 'PR' records too. Terceiro records are not touched.
    case Papel::Funcionario:
        return QStringLiteral(
            "UPDATE KAVRA_RH.FUNCIONARIO SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO\n"
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE AND TIPO = 'PR'");
    case Papel::Representante:
        return QStringLiteral(
            "UPDATE KAVRA_FIN.REPRESENTANTE SET\n"
            "       TIPO_PESSOA = :TIPO_PESSOA, CGC_CPF = :CGC, INSCRICAO_ESTADUAL_RG = :INSCRICAO_ESTADUAL,\n"
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP, ENDERECO = :ENDERECO,\n"
            "       NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF, CAIXA_POSTAL = :CAIXA_POSTAL,\n"
            "       E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX, FONE_CELULAR = :CELULAR\n"
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    // Bound by sequence number as well as entity, so when an entity has several carrier records
    // only the chosen one changes.
    case Papel::Transportadora:
        return QStringLiteral(
            "UPDATE KAVRA_VEN.TRANSPORTADORA SET\n"
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO,\n"
            "       CIDADE = :CIDADE, CEP = :CEP, UF = :UF, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,\n"
            "       TELEFONE = :FONE, FAX = :FAX\n"
            " WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :OLD_ID_ENTIDADE");
    // Adviser, Pecuarista, Cooperado and Terceiro have nothing to copy. Because of this default a
    // new role also gets an empty text, with no compiler warning.
    default:
        return {};
    }
}

// The first branch when every role exists; the second serves an opening that
// asks only for the third party (every other code 0).
QString parametroSetup()
{
    // The first branch crosses nine aliases of one table, one per code, so a single code without a
    // row empties it. RAMO then decides: when all nine exist, rows 0 and 1 both come back and
    // LIMIT 1 keeps row 0; otherwise only row 1 is left, with eight zeros and the third party's
    // id. If that code is missing too, there is no row at all. The quoted aliases are
    // case-sensitive and must be spelled alike inside and outside.
    return QStringLiteral(
        "SELECT \"Cliente\", \"Representante\", \"Fornecedor\", \"Assessor\", \"Transportadora\", \"Pecuarista\",\n"
        "       \"Funcionario\", \"Cooperado\", \"Terceiro\"\n"
        "  FROM (SELECT 0 AS RAMO, C.ID_TIPO_ENTIDADE \"Cliente\", R.ID_TIPO_ENTIDADE \"Representante\",\n"
        "               F.ID_TIPO_ENTIDADE \"Fornecedor\", A.ID_TIPO_ENTIDADE \"Assessor\",\n"
        "               T.ID_TIPO_ENTIDADE \"Transportadora\", P.ID_TIPO_ENTIDADE \"Pecuarista\",\n"
        "               U.ID_TIPO_ENTIDADE \"Funcionario\", O.ID_TIPO_ENTIDADE \"Cooperado\", X.ID_TIPO_ENTIDADE \"Terceiro\"\n"
        "          FROM KAVRA_VEN.TIPO_ENTIDADE C, KAVRA_VEN.TIPO_ENTIDADE R, KAVRA_VEN.TIPO_ENTIDADE F,\n"
        "               KAVRA_VEN.TIPO_ENTIDADE A, KAVRA_VEN.TIPO_ENTIDADE T, KAVRA_VEN.TIPO_ENTIDADE P,\n"
        "               KAVRA_VEN.TIPO_ENTIDADE U, KAVRA_VEN.TIPO_ENTIDADE O, KAVRA_VEN.TIPO_ENTIDADE X\n"
        "         WHERE C.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_CLIENTE\n"
        "           AND R.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_REPRESENTANTE\n"
        "           AND F.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_FORNECEDOR\n"
        "           AND A.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR\n"
        "           AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TRANSPORTADORA\n"
        "           AND P.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA\n"
        "           AND U.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_FUNCIONARIO\n"
        "           AND O.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_COOPERADO\n"
        "           AND X.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO\n"
        "        UNION ALL\n"
        "        SELECT 1, 0, 0, 0, 0, 0, 0, 0, 0, X.ID_TIPO_ENTIDADE\n"
        "          FROM KAVRA_VEN.TIPO_ENTIDADE X\n"
        "         WHERE X.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO) S\n"
        " ORDER BY RAMO\n"
        " LIMIT 1");
}

// Gives one row per role link of the entity, and no row when it has none. The join leaves out
// links whose type is not in TIPO_ENTIDADE.
QString tiposEntidade()
{
    return QStringLiteral(
        "SELECT R.ID_TIPO_ENTIDADE\n"
        "  FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
        "  JOIN KAVRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
        " WHERE R.ID_ENTIDADE = :id");
}

// Takes no parameter: USER is the name the database session runs under, so the permissions found
// are those of the connected login. A login without a setup gives no rows.
QString setupEntidade()
{
    return QStringLiteral(
        "SELECT I.ID_TIPO_ENTIDADE, I.PERMISSAO_CADASTRO, I.PERMISSAO_APROVACAO, I.PERMISSAO_FULL\n"
        "  FROM KAVRA_VEN.ITEM_SETUP_ENTIDADE I\n"
        "  JOIN KAVRA_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE\n"
        " WHERE UPPER(S.USERNAME) = USER");
}

// Removes the link of one role only; the entity and its other roles stay. The role's own record is
// deleted separately, by papelDelete.
QString delRelacEntidade()
{
    return QStringLiteral(
        "DELETE FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE\n"
        " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE");
}

// Has no filter, so a caller that reads just one record relies on the table holding one.
QString configKavra()
{
    return QStringLiteral(
        "SELECT NOMENCLATURA_REGISTRO_EXTERIOR, VALIDA_RUC_REGISTRO_EXTERIOR, CODIGO_PAIS_EMPRESA,\n"
        "       EXTERIOR_NOMENCLATURA_FISICA, EXTERIOR_MASCARA_PESSOA_FISICA, EXTERIOR_MASCARA_PESSOA_JURID,\n"
        "       UTILIZA_WEBSERVICE_CEP, UTILIZA_TELEMARKETING, OBRIGATORIEDADE_TELEFONE, ENTIDADE_INICIO_VALIDA_EMAIL,\n"
        "       ANALISE_CREDITO_TERCEIROS, VALIDAR_ENDERECO_CLIENTE, UTILIZA_FOLHA_PAGAMENTO\n"
        "  FROM KAVRA.CONFIG_KAVRA");
}

// The moment and the user are filled in by the database, not by the workstation, so only the new
// state and the entity are bound. The two columns hold the latest change only, as each run writes
// over the one before.
QString bloqueioDesbloqueio()
{
    return QStringLiteral(
        "UPDATE KAVRA_VEN.ENTIDADE\n"
        "   SET ATIVA = :ATIVA, DATA_BLOQUEIO_DESBLOQUEIO = SYSDATE(), USUARIO_BLOQUEIO_DESBLOQUEIO = TRIM(USER)\n"
        " WHERE ID_ENTIDADE = :ID_ENTIDADE");
}

// Finds other clients at the same address. The three fields must match exactly, so another
// spelling of the street is not found, and a null in any of them matches nothing. The entity
// itself is left out, and so are clients whose ID_ENTIDADE is null, since <> is not true for null.
QString localizaEnderecoClientes()
{
    return QStringLiteral(
        "SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CGC AS CNPJ, CEP, ENDERECO, NUMERO, BAIRRO, DATA_CADASTRO\n"
        "  FROM KAVRA_FIN.CLIENTE\n"
        " WHERE CEP = :CEP AND ENDERECO = :ENDERECO AND NUMERO = :NUMERO AND ID_ENTIDADE <> :ID_ENTIDADE\n"
        " ORDER BY CODIGO_CLIENTE DESC, DATA_CADASTRO DESC");
}

// Follows the same path from CEP to city as the subquery in papelCopia, but returns the name
// instead of the id. An unknown code gives no row, not an empty name.
QString cidadeDoCep()
{
    return QStringLiteral(
        "SELECT C.DESCRICAO FROM KAVRA_FIN.CIDADE C, KAVRA_FIN.CEP CEP\n"
        " WHERE C.ID_CIDADE = CEP.CODIGO_CIDADE AND CEP.CEP = :CEP");
}

QString emails()
{
    return QStringLiteral("SELECT * FROM KAVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :id_entidade");
}

// The CASE has no ELSE, so a type outside the listed codes shows a null description. "Residencial"
// has 11 letters and just fits varchar(11); a longer label would be cut unless the cast is
// widened.
QString telefones()
{
    return QStringLiteral(
        "SELECT T.*,\n"
        "       (CASE T.TIPO_TELEFONE WHEN 'PR' THEN 'Principal' WHEN 'CO' THEN 'Comercial'\n"
        "             WHEN 'RS' THEN 'Residencial' WHEN 'CE' THEN 'Celular' WHEN 'OU' THEN 'Outros'\n"
        "             WHEN 'RC' THEN 'Recado' WHEN 'FX' THEN 'Fax' END)::varchar(11) AS DESCRICAO_TIPO\n"
        "  FROM KAVRA_VEN.TELEFONE_ENTIDADE T\n"
        " WHERE T.ID_ENTIDADE = :ID_ENTIDADE");
}

} // namespace registry::detalhe
