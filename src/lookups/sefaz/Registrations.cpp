/*
 * Turns the gateway's answer text into the fields of a TXMLCadastro. leResposta reads the status
 * and reason and, for status 111, the first registration; escolheCadastro walks an answer with
 * several, reading one after another into the same record until one fits. Both go through
 * leCadastro, which decodes the texts and may look the city up in the database. The record is
 * filled in place, so what one registration left stays until it is overwritten.
 */
#include "lookups/sefaz/Registrations.h"

#include "common/Comum.h"
#include "lookups/sefaz/RegistryText.h"
#include "platform/core/Formats.h"
#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

namespace registry {

namespace {

QString tag(const char *name, const QString &text)
{
    return GetValueTag(QLatin1String(name), text);
}

// The city of a statistics-office code in a state; empty when unknown. The
// state comes from the gateway's answer, so it is bound like the code.
QString cidadePeloCodigo(const QString &codigo, const QString &uf)
{
    // The code is searched as a number, so text that is not one, or is empty, ends here without a
    // query.
    bool number = false;
    const qlonglong code = codigo.trimmed().toLongLong(&number);
    if (!number)
        return QString();
    db::RecoverableWork work(db::Data_Base());
    const QVariant found = BuscaValor(QStringLiteral("KAVRA_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_MUNICIPIO_IBGE"), QStringLiteral("uf = :uf"), code,
                                      {{QStringLiteral("uf"), uf}});
    work.done();
    return found.isNull() ? QString() : found.toString();
}

// The state registration (digits) of the customer that has this CNPJ.
QString inscricaoDoCliente(const QString &cnpj)
{
    db::RecoverableWork work(db::Data_Base());
    db::TempQuery q(QStringLiteral("select kavra.so_numero(c.inscricao_estadual) inscricao_estadual"
                                   " from kavra_fin.cliente c"
                                   " where kavra.so_numero(c.cgc) = kavra.so_numero(:CNPJ)"
                                   " order by c.codigo_cliente limit 1"));
    q.paramByName(QStringLiteral("CNPJ")).setAsString(cnpj);
    q.open();
    const QString ie = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("inscricao_estadual")).asString();
    work.done();
    return ie;
}

} // namespace

void leCadastro(const QString &registro, TXMLCadastro &c, bool comEndereco)
{
    // When registro is a whole answer, this takes its first registration; without one the tags
    // below read as empty.
    const QString infCad = tag("infCad", registro);
    c.SituacaoCadastro = tag("cSit", infCad);
    c.Nome = decodifica(tag("xNome", infCad));
    c.Fantasia = decodifica(tag("xFant", infCad));
    c.CNPJ = tag("CNPJ", infCad);
    c.IE = tag("IE", infCad);
    c.UF = tag("UF", infCad);
    c.RegimeApuracao = tag("xRegApur", infCad);
    c.CNAE = tag("CNAE", infCad);
    if (!comEndereco)
        return;
    c.Endereco = decodifica(tag("xLgr", infCad));
    const QString complemento = tag("xCpl", infCad);
    if (!complemento.isEmpty())
        c.Endereco += QStringLiteral(", ") + decodifica(complemento);
    c.Numero = tag("nro", infCad);
    c.Bairro = decodifica(tag("xBairro", infCad));
    // The record may still hold the city of the registration read before, so it is emptied ahead
    // of the two attempts below.
    c.Cidade.clear();
    if (registro.contains(QLatin1String("<xMun>")))
        c.Cidade = decodifica(tag("xMun", infCad));
    // Needs c.UF, read above: the code is looked up within that state.
    if ((c.Cidade.isEmpty() || c.Cidade == QLatin1String("-")) && registro.contains(QLatin1String("<cMun>")))
        c.Cidade = cidadePeloCodigo(tag("cMun", infCad), c.UF);
    c.CEP = cepDigitos(tag("CEP", infCad));
}

void leResposta(const QString &answer, TXMLCadastro &c)
{
    c.SituacaoRetorno = tag("cStat", answer);
    if (c.SituacaoRetorno == QLatin1String("111"))
        leCadastro(answer, c, true);
    c.MotivoRetorno = tag("xMotivo", answer);
}

int escolheCadastro(const QString &answer, const QString &cnpj, TXMLCadastro &c)
{
    static const QString opening = QStringLiteral("<infCad>");
    static const QString closing = QStringLiteral("</infCad>");
    const QString ieCliente = inscricaoDoCliente(cnpj);
    int result = -1;
    QString rest = answer;
    for (;;) {
        const qsizetype end = rest.indexOf(closing);
        if (end < 0)
            break;
        const qsizetype start = rest.indexOf(opening);
        // A closing tag with no opening one before it is skipped, and the walk goes on after it.
        if (start >= 0 && start < end) {
            const QString registro = rest.mid(start, end + closing.size() - start);
            leCadastro(registro, c, registro.contains(QLatin1String("<ender>")));
            // With statuses 0, 0 and 1 and no match for the customer, the first two give 1 and the
            // third gives 0 and ends the loop; with no active one the last read stays in c.
            result = c.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
            // Digits on both sides; a customer without one matches nothing.
            if (result == 0 || (!ieCliente.isEmpty() && core::digitsOnly(c.IE) == ieCliente))
                break;
        }
        // Each pass cuts off at least one closing tag, so the loop comes to an end.
        rest = rest.mid(end + closing.size());
    }
    return result;
}

} // namespace registry
