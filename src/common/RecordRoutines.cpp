// Routines over a screen's records and controls.
#include "common/Comum.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/ControlsEnabling.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

bool RegistroAlterado(db::Query *dataset)
{
    if (!dataset || !dataset->active() || dataset->isEmpty())
        return false;
    const db::DataSetState state = dataset->state();
    for (int i = 0; i < dataset->fieldCount(); ++i) {
        const db::Field &f = dataset->field(i);
        if (f.isBlob()) {
            if (f.modified())
                return true;
        } else if (state == db::DataSetState::Edit) {
            if (f.value().toString() != f.oldValue().toString())
                return true;
        } else if (state == db::DataSetState::Insert) {
            if (!f.isNull())
                return true;
        }
    }
    return false;
}

void HabilitaControles(QWidget *container, bool habilitado)
{
    ui::setControlsEnabled(container, habilitado);
}

void CarregaImagemCampo(db::Query &dataset, const QString &campo, const QString &arquivo)
{
    if (dataset.state() != db::DataSetState::Edit && dataset.state() != db::DataSetState::Insert)
        return;
    const QString extension = QLatin1Char('.') + QFileInfo(arquivo).suffix().toUpper();
    QImageReader reader(arquivo, extension == QLatin1String(".BMP") ? "BMP" : "JPG");
    const QImage picture = reader.read();
    if (picture.isNull())
        throw core::Error(QStringLiteral("%1: %2").arg(arquivo, reader.errorString()));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    dataset.fieldByName(campo).setAsBlob(jpeg);
}
