#pragma once

#include <QByteArray>
#include <QString>

namespace registry {

// The name a file stored with a record is written under: the last part of
// the stored name after any "/" or "\", so that a stored path never chooses
// the folder. Empty when nothing usable is left (an empty name, dots only, a
// control character).
QString nomeArquivoAnexo(const QString &nomeGuardado);

// Writes the stored bytes under that name into the user's private temporary
// folder (replacing an earlier copy) and opens the file with the system's
// handler for its type. Returns the path written; a refused name or a file
// that cannot be written or opened throws, with the reason in the user's language.
QString abreArquivoAnexo(const QString &nomeGuardado, const QByteArray &conteudo);

} // namespace registry
