#pragma once

#include "platform/db/Params.h"

#include <QObject>
#include <QString>

namespace db {

// A call of a stored routine of the ERP with typed input parameters. ERP
// procedures are functions returning void, called with SELECT.
class StoredProc : public QObject {
    Q_OBJECT
public:
    explicit StoredProc(QObject *owner = nullptr, const QString &databaseName = QStringLiteral("Data_Base"))
        : QObject(owner), m_databaseName(databaseName) {}

    // "owner.routine" or "package.routine", as the database names it.
    QString storedProcName() const { return m_name; }
    void setStoredProcName(const QString &name);

    Params &params() { return m_params; }
    Param &paramByName(const QString &name);

    // Calls the routine with the parameters in their order.
    void execProc();
    // The routine's result of the last call, for functions that return one.
    QVariant result() const { return m_result; }

private:
    QString m_databaseName;
    QString m_name;
    Params m_params;
    QVariant m_result;
};

} // namespace db
