#pragma once

#include "platform/db/Database.h"
#include "platform/ui/LanguageDispatcher.h"

#include <QObject>

// The shared data module: the one database component (alias Data_Base), the
// language dispatcher of every screen and the grids' caption translations.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *owner = nullptr);
    ~TDataModule_Library() override;

    db::Database Database1{db::dataBaseAlias()};
    ui::LanguageDispatcher *siLangDispatcher_Main;

    // Makes the company current in the session.
    void SetEmpresa(double empresa);

    // For a module that connects by itself (never after DBSync): opens a
    // connection from the parameter list with the given password, then runs
    // Database1AfterConnect.
    void connectItself(const QString &password);
    // Enables the role KAVRA_USER with its role password (a setting), sets the
    // session's language parameters and makes the DEFAULT COMPANY current.
    void Database1AfterConnect();

    // The translations file of the grids, in the host program's folder.
    static QString gridTranslationsPath();

private:
    void DataModuleCreate();
    QString m_ownConnection;
};

extern TDataModule_Library *DataModule_Library;
