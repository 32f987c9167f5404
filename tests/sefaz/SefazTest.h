#pragma once

#include "EdocService.h"
#include "ScreenTest.h"
#include "ServiceSettings.h"

#include <memory>

class TF_SEFAZ;

// The base of the tax-registry tests: for every test function a stand-in
// gateway on 127.0.0.1 (plain http) set up as the current company's gateway
// (company 1, host without scheme), and the [edoc] settings of its own.
class SefazTest : public ScreenTest {
    Q_OBJECT
protected:
    static const QString gatewayUser;
    static const QString gatewayPassword;
    static const QString gatewayGroup;
    static const QString companyCnpj; // company 1's digits
    static const QString firmCnpj;    // the firm asked about

    std::unique_ptr<ServiceSettings> m_settings;
    std::unique_ptr<EdocService> m_gateway;

    // The current company's gateway row, as the administrator writes it.
    void setGateway(const QString &host, int port, const QString &grupo = gatewayGroup,
                    const QString &password = gatewayPassword);
    void setGateway(const QString &host) { setGateway(host, m_gateway->serverPort()); }
    // Rows of the answer cache.
    int cachedRows(const QString &condition = QStringLiteral("true"));

    // ConsultaCNPJ, checking what every case shares: no wait cursor left,
    // no password in the reason, and a status only with its answer.
    int consulta(TF_SEFAZ &form, const QString &uf = QStringLiteral("PR"), const QString &cnpj = firmCnpj);

protected slots:
    void init();
    void cleanup();
};
