#pragma once

#include <QString>
#include <QStringList>

// Where the host finds the database and the module, and how it calls it.
// Command-line options win over environment variables, which win over the INI
// file, which wins over the defaults.
struct HostSettings {
    QString dbHost;       // host name or Unix-socket folder; empty: libpq's default
    int dbPort = 5432;
    QString dbName = QStringLiteral("kavra");
    QString dbUser;
    QString dbPassword;
    QString dbSslMode;    // libpq's sslmode; empty: libpq's default (no TLS on a local socket)
    QString library;      // path of the module library
    int language = 1;     // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;
    bool modeless = false;
    QString screenshot;   // write a picture of the window and close it
    QStringList warnings; // what the user should fix, though the host can go on

    // Fills the settings; on a bad option returns false with a message in *error.
    bool load(const QStringList &arguments, QString *error);
};
