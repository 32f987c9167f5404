#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a test's file whole; false when it could not.
inline bool writeTestFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size() && file.flush();
}
