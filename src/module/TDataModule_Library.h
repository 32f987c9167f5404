#pragma once

#include "platform/db/Database.h"

#include <QObject>

// The shared data module: the one database component (alias Data_Base) and the
// screen language.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *owner = nullptr);

    db::Database Database1{db::dataBaseAlias()};

    int activeLanguage() const { return m_language; }
    void setActiveLanguage(int language);

    // Makes the company current in the session.
    void SetEmpresa(double empresa);

private:
    void DataModuleCreate();
    int m_language = 1;
};

extern TDataModule_Library *DataModule_Library;
