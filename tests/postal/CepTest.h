#pragma once

#include "CepService.h"
#include "ScreenTest.h"
#include "ServiceSettings.h"

#include <QStringList>

#include <memory>

// The base of the postal-code tests: for every test function a stand-in of
// the service on 127.0.0.1 that knows CepService::knownAddresses(), and the
// module's [cep] settings pointing at it with the access key.
class CepTest : public ScreenTest {
    Q_OBJECT
protected:
    static const QString accessKey;

    std::unique_ptr<ServiceSettings> m_settings;
    std::unique_ptr<CepService> m_service;

    // Rows of the postal-code and city tables, as the administrator sees them.
    int count(const QString &table, const QString &condition = QStringLiteral("true"));
    // The columns of one postal code's row joined by "|", nulls as "null".
    QString cepRow(const QString &cep);
    // The columns of the city of that name.
    QString cityRow(const QString &descricao);

protected slots:
    void init();
    void cleanup();
};
