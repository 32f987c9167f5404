// The company's name, logo and activity branch.
#include "common/Comum.h"

#include "platform/db/Database.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"

QString RazaoSocialEmpresa(double empresa)
{
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    db::TempQuery q(QStringLiteral("select RAZAO_SOCIAL NOME from KAVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage LogotipoEmpresa()
{
    try {
        db::RecoverableWork work(db::Data_Base());
        db::TempQuery q(QStringLiteral("SELECT LOGOTIPO FROM KAVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = pkg_kavra.get_empresa()"));
        q.open();
        work.done();
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return QImage();
        return QImage::fromData(q.fieldByName(QStringLiteral("LOGOTIPO")).asBlob());
    } catch (const std::exception &e) {
        // A report without a logo is better than no report.
        qWarning("LogotipoEmpresa: %s", e.what());
        return QImage();
    }
}

QString RamoAtividadeEmpresa(double empresa)
{
    db::TempQuery q(QStringLiteral("SELECT RAMO_ATIVIDADE FROM KAVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("RAMO_ATIVIDADE")).asString();
}
