// A user's check-box choices per form, saved in the database as an INI text.
#include "common/Comum.h"

#include "platform/core/Error.h"
#include "platform/db/TempQuery.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <unistd.h>

namespace {

// Every check box inside the group, at any depth, in order.
void collectCheckBoxes(QWidget *parent, QList<QCheckBox *> &out)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        if (auto *box = qobject_cast<QCheckBox *>(w))
            out << box;
        collectCheckBoxes(w, out);
    }
}

QString boolText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QString PastaTemporaria()
{
    // The user's own temporary folder: private, so that nobody else can
    // prepare the files the module writes and reads there.
    const QString folder = QDir::tempPath() + QStringLiteral("/kavra-") + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(folder);
    if (!info.isDir() || info.ownerId() != getuid() || (info.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup)))
        throw core::Error(QCoreApplication::translate("Comum", "A pasta temporária %1 pertence a outro usuário.").arg(folder));
    return folder + QLatin1Char('/');
}

void SalvaPreferencias(const QString &formulario, QWidget *grupo)
{
    QList<QCheckBox *> boxes;
    collectCheckBoxes(grupo, boxes);
    QString ini;
    for (QCheckBox *box : boxes)
        ini += QLatin1Char('[') + box->objectName() + QStringLiteral("]\r\nChecked=") + boolText(box->isChecked())
               + QStringLiteral("\r\n\r\n");
    const QByteArray text = ini.toLatin1();

    db::TempQuery update(QStringLiteral(
        "update KAVRA.PREFERENCIA_USUARIO set PREFERENCIA = :PREFERENCIA where USERNAME = USER and FORM = :FORM"));
    update.paramByName(QStringLiteral("FORM")).setAsString(formulario);
    update.paramByName(QStringLiteral("PREFERENCIA")).setAsBlob(text);
    update.execSql();
    if (update.rowsAffected() > 0)
        return;
    db::TempQuery insert(QStringLiteral(
        "insert into KAVRA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) "
        "values (nextval('kavra.sq_preferencia_usuario'), USER, :FORM, :PREFERENCIA)"));
    insert.paramByName(QStringLiteral("FORM")).setAsString(formulario);
    insert.paramByName(QStringLiteral("PREFERENCIA")).setAsBlob(text);
    insert.execSql();
}

void CarregaPreferencias(const QString &formulario, QWidget *grupo)
{
    db::TempQuery q(QStringLiteral("SELECT P.PREFERENCIA FROM KAVRA.PREFERENCIA_USUARIO P WHERE P.USERNAME = USER AND P.FORM = :FORM"));
    q.paramByName(QStringLiteral("FORM")).setAsString(formulario);
    q.open();
    const QByteArray text = q.isEmpty() ? QByteArray() : q.fieldByName(QStringLiteral("PREFERENCIA")).asBlob();

    // The form key becomes a plain file name in the user's temporary folder.
    QString fileName = formulario;
    fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    fileName.replace(QRegularExpression(QStringLiteral("^\\.+")), QStringLiteral("_"));
    const QString path = PastaTemporaria() + fileName + QStringLiteral(".INI");
    // A file that cannot be written would leave an older one to be read: stop.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw core::Error(QCoreApplication::translate("Comum", "Não foi possível gravar as preferências em %1: %2")
                              .arg(path, file.errorString()));
    file.close();

    QSettings ini(path, QSettings::IniFormat);
    QList<QCheckBox *> boxes;
    collectCheckBoxes(grupo, boxes);
    for (QCheckBox *box : boxes) {
        const QString value = ini.value(box->objectName() + QStringLiteral("/Checked"), boolText(box->isChecked())).toString();
        // An unreadable value leaves the box as it is.
        if (value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            box->setChecked(true);
        else if (value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            box->setChecked(false);
    }
}
