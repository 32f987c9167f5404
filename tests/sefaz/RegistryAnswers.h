#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Registry answers as the gateway passes them on: the registry-query answer
// of the electronic-invoice standard, texts written as given (references
// such as "&amp;" included).
struct Registration {
    QString cSit = QStringLiteral("1");
    QString IE = QStringLiteral("9012345678");
    QString xNome = QStringLiteral("AGRO BOA SAFRA LTDA");
    QString xFant = QStringLiteral("BOA SAFRA");
    QString CNPJ = QStringLiteral("12345678000195");
    QString UF = QStringLiteral("PR");
    QString xRegApur = QStringLiteral("NORMAL - REGIME PERIODICO DE APURACAO");
    QString CNAE = QStringLiteral("4623106");
    // False leaves out the whole ender element, whatever the address fields below hold.
    bool ender = true;
    QString xLgr = QStringLiteral("AV TIRADENTES");
    QString nro = QStringLiteral("1500");
    // Empty means the element is not written at all.
    QString xCpl;
    QString xBairro = QStringLiteral("ZONA 01");
    QString cMun = QStringLiteral("4115200");
    QString xMun = QStringLiteral("MARINGA");
    QString CEP = QStringLiteral("87020000");
};

inline QByteArray registryAnswer(const QString &cStat, const QString &xMotivo, const QList<Registration> &found = {})
{
    // The state and CNPJ in this head are fixed and do not follow the registrations. An empty list
    // gives a document with status and reason only.
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
                                 "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>PR-v2</verAplic>"
                                 "<cStat>%1</cStat><xMotivo>%2</xMotivo><UF>PR</UF><CNPJ>12345678000195</CNPJ>"
                                 "<dhCons>2026-12-18T09:00:00-03:00</dhCons><cUF>41</cUF>")
                      .arg(cStat, xMotivo);
    for (const Registration &r : found) {
        // One arg call with all eight texts replaces the markers in a single pass, so a "%2"
        // inside a name would stay as it is.
        out += QStringLiteral("<infCad><IE>%1</IE><CNPJ>%2</CNPJ><UF>%3</UF><cSit>%4</cSit><indCredNFe>1</indCredNFe>"
                              "<xNome>%5</xNome><xFant>%6</xFant><xRegApur>%7</xRegApur><CNAE>%8</CNAE>")
                   .arg(r.IE, r.CNPJ, r.UF, r.cSit, r.xNome, r.xFant, r.xRegApur, r.CNAE);
        if (r.ender) {
            out += QStringLiteral("<ender><xLgr>%1</xLgr><nro>%2</nro>").arg(r.xLgr, r.nro);
            if (!r.xCpl.isEmpty())
                out += QStringLiteral("<xCpl>%1</xCpl>").arg(r.xCpl);
            out += QStringLiteral("<xBairro>%1</xBairro><cMun>%2</cMun><xMun>%3</xMun><CEP>%4</CEP></ender>")
                       .arg(r.xBairro, r.cMun, r.xMun, r.CEP);
        }
        out += QStringLiteral("</infCad>");
    }
    out += QStringLiteral("</infCons></retConsCad>");
    return out.toUtf8();
}

inline QByteArray oneRegistration(const Registration &r = Registration())
{
    // Status 111 tells only that one registration was found; whether it is active is in its cSit.
    return registryAnswer(QStringLiteral("111"), QStringLiteral("Consulta cadastro com uma ocorrência"), {r});
}

inline QByteArray severalRegistrations(const QList<Registration> &found)
{
    return registryAnswer(QStringLiteral("112"), QStringLiteral("Consulta cadastro com mais de uma ocorrência"), found);
}
