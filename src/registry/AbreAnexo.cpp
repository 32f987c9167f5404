#include "registry/AbreAnexo.h"

#include "common/Comum.h"
#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace registry {

QString nomeArquivoAnexo(const QString &nomeGuardado)
{
    const qsizetype barra = qMax(nomeGuardado.lastIndexOf(QLatin1Char('/')), nomeGuardado.lastIndexOf(QLatin1Char('\\')));
    const QString nome = nomeGuardado.mid(barra + 1).trimmed();
    if (nome.isEmpty() || nome.count(QLatin1Char('.')) == nome.size())
        return QString();
    for (const QChar c : nome)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QString();
    return nome;
}

QString abreArquivoAnexo(const QString &nomeGuardado, const QByteArray &conteudo)
{
    const QString nome = nomeArquivoAnexo(nomeGuardado);
    if (nome.isEmpty())
        throw core::Error(QCoreApplication::translate("AbreAnexo", "O nome do arquivo anexo não é válido: \"%1\".")
                              .arg(nomeGuardado));
    const QString caminho = PastaTemporaria() + nome;
    // The folder is the user's alone; an earlier copy (or anything else of
    // that name) is removed, so that the new file is made, never followed.
    QFile::remove(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || arquivo.write(conteudo) != conteudo.size() || !arquivo.flush())
        throw core::Error(QCoreApplication::translate("AbreAnexo", "Não foi possível gravar o arquivo %1: %2")
                              .arg(caminho, arquivo.errorString()));
    arquivo.close();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)))
        throw core::Error(QCoreApplication::translate("AbreAnexo", "Não foi possível abrir o arquivo %1.").arg(caminho));
    return caminho;
}

} // namespace registry
