#include "PrivateTempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>

#include <signal.h>
#include <unistd.h>

namespace {

const QString prefix = QStringLiteral("kavra-test-");

// A run that was killed could not remove its folder: remove those of our own
// processes that have ended.
void removeLeftovers(const QString &parent)
{
    const QFileInfoList entries = QDir(parent).entryInfoList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.fileName().mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (ok && pid > 0 && entry.ownerId() == getuid() && kill(pid_t(pid), 0) == -1 && errno == ESRCH)
            QDir(entry.filePath()).removeRecursively();
    }
}

QString folderTemplate()
{
    const QString parent = QDir::tempPath();
    removeLeftovers(parent);
    return QStringLiteral("%1/%2%3-XXXXXX").arg(parent, prefix).arg(QCoreApplication::applicationPid());
}

class Folder {
public:
    Folder() : m_dir(folderTemplate())
    {
        if (!m_dir.isValid()) {
            std::fprintf(stderr, "cannot make a private temporary folder: %s\n", qPrintable(m_dir.errorString()));
            return;
        }
        use("TMPDIR", QStringLiteral("tmp"));
        use("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
        use("XDG_CONFIG_HOME", QStringLiteral("config"));
    }

    QString path() const { return m_dir.isValid() ? m_dir.path() : QString(); }

private:
    void use(const char *variable, const QString &name)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        // The runtime folder must be the user's alone, or Qt warns.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }

    QTemporaryDir m_dir;
};

Folder &folder()
{
    static Folder f;
    return f;
}

// Made while the program loads, before main() and anything it starts.
[[maybe_unused]] const bool g_madeAtLoad = (folder(), true);

} // namespace

QString PrivateTempFolder::path()
{
    return folder().path();
}
