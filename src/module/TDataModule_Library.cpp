#include "module/TDataModule_Library.h"

#include "platform/db/TempQuery.h"

TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    DataModuleCreate();
}

void TDataModule_Library::DataModuleCreate()
{
}

void TDataModule_Library::setActiveLanguage(int language)
{
    m_language = (language >= 1 && language <= 3) ? language : 1;
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    db::TempQuery q(QStringLiteral("select pkg_kavra.set_empresa(:empresa)"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSql();
}
