// Plain routines over texts and values.
#include "common/Comum.h"

QString SubstituiTexto(const QString &texto, const QString &procura, const QString &substituto)
{
    if (procura.isEmpty())
        return texto;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = texto.indexOf(procura, 0, Qt::CaseSensitive); at >= 0;
         at = texto.indexOf(procura, from, Qt::CaseSensitive)) {
        out += QStringView(texto).mid(from, at - from);
        out += substituto;
        from = at + procura.size();
    }
    out += QStringView(texto).mid(from);
    return out;
}

namespace {

bool emailCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-' || u == '.';
}

} // namespace

bool EmailValido(const QString &email)
{
    if (email.trimmed().isEmpty())
        return true;
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const QString local = email.left(at);
    const QString domain = email.mid(at + 1);
    if (local.isEmpty() || domain.size() < 5)
        return false;
    // At least two characters after the domain's first dot.
    const qsizetype dot = domain.indexOf(QLatin1Char('.')) + 1; // counted from 1
    if (dot == 0 || dot > domain.size() - 2)
        return false;
    for (QChar c : local)
        if (!emailCharacter(c))
            return false;
    for (QChar c : domain)
        if (!emailCharacter(c))
            return false;
    return true;
}

QVariant Condicional(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}
