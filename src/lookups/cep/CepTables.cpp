#include "lookups/cep/CepTables.h"

#include "common/Comum.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

#include <functional>
#include <optional>

namespace postalcode {

namespace {

const QString uniqueViolation = QStringLiteral("23505");

// The id of the city of that state and name, or 0.
double cityId(const QString &uf, const QString &descricao)
{
    db::TempQuery q(QStringLiteral("select id_cidade from kavra_fin.cidade where uf = :uf and descricao = :descricao"
                                   " order by id_cidade"));
    q.paramByName(QStringLiteral("uf")).setAsString(uf);
    q.paramByName(QStringLiteral("descricao")).setAsString(descricao);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("id_cidade")).asFloat();
}

bool cepExists(const QString &cep)
{
    db::TempQuery q(QStringLiteral("select cep from kavra_fin.cep where cep = :cep"));
    q.paramByName(QStringLiteral("cep")).setAsString(cep);
    q.open();
    return !q.isEmpty();
}

// Runs the insert under a savepoint of its own. When it breaks a unique key
// and the row is there now, another session inserted it at the same moment:
// that counts as done. Any other failure goes on to the caller.
void insertUnlessThere(const std::function<void()> &insert, const std::function<bool()> &isThere)
{
    std::optional<db::DatabaseError> duplicate;
    {
        db::RecoverableWork work(db::Data_Base());
        try {
            insert();
            work.done();
            return;
        } catch (const db::DatabaseError &e) {
            if (e.sqlState() != uniqueViolation)
                throw;
            duplicate = e;
        }
    }
    if (!isThere())
        throw *duplicate;
}

// The statistics-office code as a number; null when it is none.
void bindMunicipalityCode(db::Param &param, const QString &code)
{
    bool whole = false;
    const qlonglong number = code.trimmed().toLongLong(&whole);
    if (whole)
        param.setAsInteger(number);
    else
        param.setNull(db::DataType::Integer);
}

void insertCity(const TDadosCEP &dados)
{
    db::TempQuery q(QStringLiteral("insert into kavra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                                   " values (:id_cidade, :id_cidade, :descricao, :uf, :codigo_municipio_ibge)"));
    q.paramByName(QStringLiteral("id_cidade")).setAsInteger(qlonglong(dados.IDCidade));
    q.paramByName(QStringLiteral("descricao")).setAsString(dados.Municipio);
    q.paramByName(QStringLiteral("uf")).setAsString(dados.UF);
    bindMunicipalityCode(q.paramByName(QStringLiteral("codigo_municipio_ibge")), dados.CodigoMunicipio);
    q.execSql();
}

void insertCep(const TDadosCEP &dados)
{
    db::TempQuery q(QStringLiteral("insert into kavra_fin.cep (cep, logradouro, codigo_cidade, bairro)"
                                   " values (:cep, :logradouro, :codigo_cidade, :bairro)"));
    q.paramByName(QStringLiteral("cep")).setAsString(dados.CEP);
    q.paramByName(QStringLiteral("logradouro")).setAsString(dados.Endereco);
    q.paramByName(QStringLiteral("codigo_cidade")).setAsInteger(qlonglong(dados.IDCidade));
    q.paramByName(QStringLiteral("bairro")).setAsString(dados.Bairro);
    q.execSql();
}

} // namespace

void sincronizaTabelas(TDadosCEP &dados)
{
    db::AtomicWork work(db::Data_Base());
    if (const double found = cityId(dados.UF, dados.Municipio)) {
        dados.IDCidade = found;
    } else {
        // The code equals the id: the module joins postal codes on either.
        dados.IDCidade = ProximoSequencial(QStringLiteral("KAVRA_FIN.SQ_CIDADE"));
        insertUnlessThere([&] { insertCity(dados); },
                          [&] { return (dados.IDCidade = cityId(dados.UF, dados.Municipio)) != 0; });
    }
    if (!cepExists(dados.CEP))
        insertUnlessThere([&] { insertCep(dados); }, [&] { return cepExists(dados.CEP); });
    work.commit();
}

} // namespace postalcode
