// The state-registration checker: published examples per state, each of
// their digits altered, wrong lengths, bad characters, unknown states, empty
// and null arguments; and the shared library as the module loads it.
//
// Where each state's example comes from (see the comment on its row):
//   [state]     the state's own description that we read: the tax
//               authority's page or its roteiro page on the national
//               registry (SINTEGRA, "roteiro de crítica da inscrição
//               estadual"), named on the row;
//   [roteiro]   the worked example of the state's SINTEGRA roteiro, as
//               reproduced in public descriptions of it (the state page itself
//               was not among the copies we could read); checked by hand
//               against the rule;
//   [hand]      the description gives no example: computed by hand from the
//               published rule, the computation on the row.
//
// Sources, per state: title, address, date. "Read" means we read the text
// itself; "quoted" means we only saw it quoted, with its date, by others (an
// open validator's notes or an issue thread citing the state); "not read"
// means no copy of it was among those we could search. A state marked "no
// change" keeps its rule and the examples on its rows.
//   AC  SINTEGRA roteiro, sintegra.gov.br/Cad_Estados/cad_AC.html (not
//       read); no later notice found. No change.
//   AL  SINTEGRA roteiro, .../cad_AL.html (quoted), lists a company-type third
//       digit; SEFAZ-AL's own copy (sefaz.al.gov.br/sintegra/cad_AL.asp) drops
//       it (reported 2015) and valid numbers fall outside it, so it stays
//       unchecked. No change.
//   AP  SINTEGRA roteiro, .../cad_AP.html (not read). No change.
//   AM  SINTEGRA roteiro, .../cad_AM.html (quoted). No change.
//   BA  SEFAZ-BA, "Fórmula de cálculo dos dígitos verificadores da inscrição
//       estadual", sefaz.ba.gov.br/contribuinte/informacoes_fiscais/doc_fiscal/
//       calculodv.htm, undated (read); 8-digit roteiro kept by SEFAZ-AL,
//       apl03.sefaz.al.gov.br/sintegra/sintegra/cad_BA.asp, undated (read).
//       No change.
//   CE  SINTEGRA roteiro, .../cad_CE.html (not read); numbers starting 07
//       reported since 2021 (the prefix is not checked). No change.
//   DF  SINTEGRA roteiro, .../cad_DF.html (rule as an image, quoted);
//       SEFAZ-DF, "Cálculo do Digito Verificador do CFDF", 2013: "07 = campo
//       fixo" (quoted). The 07 series ran out in August/September 2020 and
//       new numbers start with 08 under the same rule: SEFAZ-DF's answer to a
//       query, 21/09/2020, as shown in github.com/erpbrasil/erpbrasil.base/
//       pull/30 and github.com/caelum/caelum-stella/issues/267 (2020-09-10).
//       No SEFAZ-DF act on it found. Changed: 08 accepted.
//   ES  SINTEGRA roteiro, .../cad_ES.html (not read). No change.
//   GO  SINTEGRA roteiro, sintegra.gov.br/Cad_Estados/cad_GO.html, updated
//       02/09/2022 (read): "AB pode ser igual a 10 ou 11 ou 20 a 29",
//       remainder 0 or 1 gives 0. Secretaria da Economia, "Roteiro de crítica
//       da inscrição estadual de Goiás", goias.gov.br/economia/roteiro-de-
//       critica-da-inscricao-estadual-de-goias/, 20/08/2012 (quoted): "10 ou
//       11 ou 15", remainder 1 gives 1 in 10103105..10119997, and "quando a
//       inscrição for 11094402 o dígito verificador pode ser zero (0) e pode
//       ser um (1)". IN nº 946/09-GSF, art. 39, I, as worded by IN nº
//       1.535/22-GSE, DOE 26/10/2022 (quoted): 10 or 20 for companies, 11 for
//       persons; notice of 20/01/2023 (quoted): 20 since 13/01/2023. No text
//       withdraws the older roteiro. Changed: 15 accepted, 11094402 takes 0 or
//       1, remainder 1 in the old range takes 0 or 1.
//   MA  SINTEGRA roteiro, .../cad_MA.html (not read). No change.
//   MT  SINTEGRA roteiro, .../cad_MT.html (quoted): 10 digits + 1,
//       example 0013000001-9. Portaria SEFAZ-MT nº 086/2023, 05/05/2023, DOE
//       16/05/2023 (read): "composta de 9 (nove) dígitos, sendo os 8 (oito)
//       primeiros sequenciais e o último algarismo configura o dígito
//       verificador", next prefix 14. Portaria nº 059/2025-SEFAZ, DOE
//       14/04/2025, art. 8º, § 1º, same wording (heading read on
//       app1.sefaz.mt.gov.br, article quoted); it revokes Portaria 005/2014.
//       No text gives the 9-digit check-digit rule: the 11-digit rule with
//       its two leading zeros dropped. Changed: 9 digits accepted.
//   MS  Resolução/SEF nº 1.344/1999, art. 1º (28) and 2º (the rule), and the
//       SINTEGRA roteiro .../cad_MS.html as stored (read): 28 only. The same
//       page updated 19/04/2024 (quoted): "28" ou "50"; SEFAZ-MS on its e-CCE
//       register, relayed by CRC-MS 03/09/2025 (quoted): new company numbers
//       start with 50. Changed: 50 accepted.
//   MG  "Rotina de cálculo do dígito verificador", ICMS-MG bulletin 45/2001
//       (read); rural producers on the same 13 digits since 02/03/2009
//       (quoted). No change.
//   PA  SEFA-PA, "Inscrições estaduais podem iniciar com numeração 75",
//       08/10/2024 (quoted; also relayed by the press and in
//       github.com/mariohmol/js-brasil/issues/83): from 07/10/2024.
//       SINTEGRA roteiro .../cad_PA.html, updated 11/06/2024 (quoted): 15 and
//       75 to 79, same rule, example 75000002-3. Changed: 75 to 79 accepted.
//   PB  SINTEGRA roteiro, .../cad_PB.html (not read). No change.
//   PR  SEFA-PR, "Cálculo do dígito verificador", fazenda.pr.gov.br/Pagina/
//       calculo-digito-verificador, undated (read). No change.
//   PE  SINTEGRA roteiro, .../cad_PE.html, undated (read): 9-digit eFisco and
//       old 14-digit CACEPE forms. Portaria SF nº 087/2007 converted the old
//       numbers; Portaria SF nº 124/2008 set no end to their use (quoted).
//       No change.
//   PI  SINTEGRA roteiro, .../cad_PI.html (not read). No change.
//   RJ  SINTEGRA roteiro, .../cad_RJ.html (rule as an image, quoted). No
//       change.
//   RN  SINTEGRA roteiro, .../cad_RN.html (not read). No change.
//   RS  SINTEGRA roteiro, .../cad_RS.html (not read); IN RE nº 87/2024, DOE
//       13/09/2024, effects 01/10/2024 (read): MEIs registered automatically,
//       their numbers starting 800 (quoted). The rule does not check the
//       municipality digits. No change; an 800 row added.
//   RO  SINTEGRA roteiro, sintegra.gov.br/Cad_Estados/cad_RO.html, undated
//       (read): both forms, old digits kept. No change.
//   RR  SINTEGRA roteiro, .../cad_RR.html (quoted): 9 digits,
//       modulus 9, every example starting 24. No change.
//   SC  SINTEGRA roteiro, .../cad_SC.html (not read). No change.
//   SP  SINTEGRA roteiro, .../cad_SP.html (quoted). No change.
//   SE  SINTEGRA roteiro, .../cad_SE.html (not read). No change.
//   TO  SINTEGRA roteiro, .../cad_TO.html (old 11 digits; a public copy
//       read); SEFAZ-TO's roteiro "em vigor desde junho de 2002" (9 digits)
//       and Portaria SEFAZ-TO nº 676/2002, 30/04/2002, art. 3º (quoted). The portaria limits the old
//       number's use, but the state's current roteiro page still describes
//       it, so both stay. No change.
#include "ConsisteInscricaoEstadual.h"
#include "StateRegistration.h"

#include <QtTest>

#include <dlfcn.h>

namespace {

bool valid(const QString &number, const QString &state)
{
    const QByteArray n = number.toLatin1();
    const QByteArray s = state.toLatin1();
    return stateregistration::isValid(std::string_view(n.constData(), n.size()),
                                      std::string_view(s.constData(), s.size()));
}

// The number as the checker reads it: digits, and São Paulo's leading "P".
QString digitsOf(const QString &number)
{
    QString out;
    for (QChar c : number) {
        if (c.isDigit() || c == QLatin1Char('P'))
            out += c;
    }
    return out;
}

QList<int> intList(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << part.toInt();
    return out;
}

} // namespace

class TestInscricaoEstadual : public QObject
{
    Q_OBJECT

private slots:
    void publishedExample_data();
    void publishedExample();
    void everyDigitAltered_data() { publishedExample_data(); }
    void everyDigitAltered();
    void wrongLength_data() { publishedExample_data(); }
    void wrongLength();
    void badCharacters_data() { publishedExample_data(); }
    void badCharacters();
    void specialCase_data();
    void specialCase();
    void stateAbbreviation_data();
    void stateAbbreviation();
    void emptyAndNull();
    void sharedLibrary();
};

// Columns: the state, the number as published, the digit positions (counted
// on the digits only, from 0) the rule does not check, and the alterations
// "position:digit" that the rule cannot see (so they stay valid), each
// explained on its row.
void TestInscricaoEstadual::publishedExample_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unchecked");
    QTest::addColumn<QString>("stillValid");

    // [roteiro] Acre.
    QTest::newRow("AC") << "AC" << "01.004.823/001-12" << "" << "";
    // [roteiro] Alagoas.
    QTest::newRow("AL") << "AL" << "24.000.004-8" << "" << "";
    // [roteiro] Amapá. 0 -> 7 in the third digit moves the number to the
    // range without the added 5 while adding 49 to the sum: the same digit.
    QTest::newRow("AP") << "AP" << "03.012.345-9" << "" << "2:7";
    // [state] Bahia, 8 digits, modulus 10: the SINTEGRA roteiro of Bahia
    // (copy kept by the Alagoas tax authority's SINTEGRA pages).
    QTest::newRow("BA 8 digits") << "BA" << "123456-63" << "" << "";
    // [state] Bahia, 9 digits: SEFAZ-BA, "Fórmula de cálculo dos dígitos
    // verificadores da inscrição estadual", both of its examples. In the
    // second, a 3 as second digit switches the rule to modulus 10, where the
    // same check digits happen to hold.
    QTest::newRow("BA 9 digits modulus 10") << "BA" << "1234567-48" << "" << "";
    QTest::newRow("BA 9 digits modulus 11") << "BA" << "1623456-51" << "" << "1:3";
    // [roteiro] Ceará.
    QTest::newRow("CE") << "CE" << "06000001-5" << "" << "";
    // [roteiro] Distrito Federal.
    QTest::newRow("DF") << "DF" << "07.300001.001-09" << "" << "";
    // [hand] Distrito Federal, the 08 series. 08000001001: 0*4+8*3+0*2+0*9+
    // 0*8+0*7+0*6+1*5+0*4+0*3+1*2 = 31, remainder 9, first digit 2; then
    // 080000010012 with 5,4,3,2,9..2: 32+6+3+4 = 45, remainder 1, second 0.
    QTest::newRow("DF 08 series") << "DF" << "08.000001.001-20" << "" << "";
    // [state] Goiás: SINTEGRA roteiro of Goiás.
    QTest::newRow("GO") << "GO" << "10.987.654-7" << "" << "";
    // [hand] Goiás, the 20 series: 2*9+0*8+1*7+2*6+3*5+4*4+5*3+6*2 = 95,
    // remainder 7, digit 4.
    QTest::newRow("GO 20 series") << "GO" << "20.123.456-4" << "" << "";
    // [roteiro] Maranhão.
    QTest::newRow("MA") << "MA" << "12.000.038-5" << "" << "";
    // [roteiro] Mato Grosso.
    QTest::newRow("MT") << "MT" << "0013000001-9" << "" << "";
    // [hand] Mato Grosso, the current 9 digits in the 14 series:
    // 1*9+4*8+1*7+2*6+3*5+4*4+5*3+6*2 = 118, remainder 8, digit 3.
    QTest::newRow("MT 9 digits") << "MT" << "14.123.456-3" << "" << "";
    // [hand] Mato Grosso do Sul, the 50 series: 5*9+0*8+0*7+1*6+2*5+3*4+4*3+
    // 5*2 = 95, remainder 7, digit 4.
    QTest::newRow("MS 50 series") << "MS" << "50.012.345-4" << "" << "";
    // [state] Minas Gerais: the state's "rotina de cálculo do dígito
    // verificador" (published in a 2001 ICMS-MG bulletin and in another
    // public copy of the roteiro).
    QTest::newRow("MG") << "MG" << "062.307.904/0081" << "" << "";
    // [roteiro] Pará.
    QTest::newRow("PA") << "PA" << "15-999999-5" << "" << "";
    // [roteiro] Pará, the 75 series: the current roteiro's example (7*9+5*8+
    // 2*2 = 107, remainder 8, digit 3).
    QTest::newRow("PA 75 series") << "PA" << "75.000.002-3" << "" << "";
    // [roteiro] Paraíba.
    QTest::newRow("PB") << "PB" << "06000001-5" << "" << "";
    // [state] Paraná: SEFA-PR, "Cálculo do dígito verificador".
    QTest::newRow("PR") << "PR" << "123.45678-50" << "" << "";
    // [state] Pernambuco: SINTEGRA roteiro of Pernambuco (eFisco, 9 digits)
    // and the older CACEPE roteiro kept by the Alagoas SINTEGRA pages
    // (14 digits).
    QTest::newRow("PE 9 digits") << "PE" << "0321418-40" << "" << "";
    QTest::newRow("PE 14 digits") << "PE" << "18.1.001.0000004-9" << "" << "";
    // [roteiro] Piauí.
    QTest::newRow("PI") << "PI" << "19.301.656-7" << "" << "";
    // [roteiro] Rio de Janeiro.
    QTest::newRow("RJ") << "RJ" << "99.999.99-3" << "" << "";
    // [roteiro] Rio Grande do Norte, both lengths. In the 10-digit one the
    // check digit 0 stands for the remainders 0 and 10 alike, so these
    // alterations that turn 10 into 0 stay valid.
    QTest::newRow("RN 9 digits") << "RN" << "20.040.040-1" << "" << "";
    QTest::newRow("RN 10 digits") << "RN" << "20.0.040.040-0" << ""
                                  << "2:4,3:3,4:2,5:2,6:8,7:0,8:5";
    // [roteiro] Rio Grande do Sul.
    QTest::newRow("RS") << "RS" << "224/3658792" << "" << "";
    // [state] Rondônia: SINTEGRA roteiro of Rondônia, old and new forms. The
    // old form leaves the municipality (first 3 digits) out of the sum.
    QTest::newRow("RO old") << "RO" << "101.62521-3" << "0,1,2" << "";
    QTest::newRow("RO new") << "RO" << "0000000062521-3" << "" << "";
    // [roteiro] Roraima. Modulus 9 cannot see a 0 turned into 9 (nor 3 or 6
    // added at the weights 3 and 6).
    QTest::newRow("RR") << "RR" << "24006628-1" << "" << "2:3,2:6,2:9,3:9,5:0,5:3,5:9";
    // [roteiro] Santa Catarina.
    QTest::newRow("SC") << "SC" << "251.040.852" << "" << "";
    // [roteiro] São Paulo, industry and trade, and rural producer (whose last
    // 3 digits are not checked).
    QTest::newRow("SP") << "SP" << "110.042.490.114" << "" << "";
    QTest::newRow("SP rural producer") << "SP" << "P-01100424.3/002" << "9,10,11" << "";
    // [roteiro] Sergipe.
    QTest::newRow("SE") << "SE" << "27123456-3" << "" << "";
    // [state] Tocantins, old 11-digit form: the roteiro of Tocantins
    // (© Sintegra, public copy). Digits 3 and 4 are the type code, outside
    // the sum, and 01 may become 02 or 03.
    QTest::newRow("TO old") << "TO" << "29 01 022783 6" << "" << "3:2,3:3";
}

void TestInscricaoEstadual::publishedExample()
{
    QFETCH(QString, state);
    QFETCH(QString, number);

    QVERIFY(valid(number, state));
    QVERIFY(valid(digitsOf(number), state));
    QVERIFY(valid(number, state.toLower()));
}

void TestInscricaoEstadual::everyDigitAltered()
{
    QFETCH(QString, state);
    QFETCH(QString, number);
    QFETCH(QString, unchecked);
    QFETCH(QString, stillValid);

    const QString digits = digitsOf(number);
    const int offset = digits.startsWith(QLatin1Char('P')) ? 1 : 0;
    const QList<int> free = intList(unchecked);
    const QStringList blind = stillValid.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int pos = 0; pos + offset < digits.size(); ++pos) {
        for (char d = '0'; d <= '9'; ++d) {
            if (digits[pos + offset] == QLatin1Char(d))
                continue;
            QString altered = digits;
            altered[pos + offset] = QLatin1Char(d);
            const bool expected = free.contains(pos)
                || blind.contains(QStringLiteral("%1:%2").arg(pos).arg(QLatin1Char(d)));
            QVERIFY2(valid(altered, state) == expected,
                     qPrintable(QStringLiteral("%1 %2 should be %3").arg(state, altered,
                                expected ? QStringLiteral("valid") : QStringLiteral("refused"))));
        }
    }
}

// One digit less and one more. (One more "1": a Bahia 8-digit number with
// some digits added is a valid 9-digit one; see the special cases.)
void TestInscricaoEstadual::wrongLength()
{
    QFETCH(QString, state);
    QFETCH(QString, number);

    const QString digits = digitsOf(number);
    QVERIFY(!valid(digits.chopped(1), state));
    QVERIFY(!valid(digits + QLatin1Char('1'), state));
    QVERIFY(!valid(QLatin1Char('1') + digits, state));
}

void TestInscricaoEstadual::badCharacters()
{
    QFETCH(QString, state);
    QFETCH(QString, number);

    // The separators the checker tolerates, anywhere.
    QString spaced;
    for (QChar c : digitsOf(number))
        spaced += c + QStringLiteral(" -./");
    QVERIFY(valid(QLatin1Char(' ') + spaced, state));

    const QString digits = digitsOf(number);
    const int middle = digits.size() / 2;
    QVERIFY(!valid(QString(digits).insert(middle, QLatin1Char('X')), state));
    QVERIFY(!valid(QString(digits).replace(middle, 1, QLatin1Char('A')), state));
    QVERIFY(!valid(digits + QLatin1Char(','), state));
    QVERIFY(!valid(QString(digits).insert(middle, QLatin1Char('_')), state));
    QVERIFY(!valid(QString(digits).insert(middle, QChar(0x00e9)), state)); // é
}

// Numbers that exercise a rule's special branch, and honest oddities.
void TestInscricaoEstadual::specialCase_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("expected");

    // [hand] Amazonas, Espírito Santo and Mato Grosso do Sul: their
    // descriptions give the formula without a worked example.
    QTest::newRow("AM") << "AM" << "04.155.464-7" << true;
    QTest::newRow("AM check digit") << "AM" << "04.155.464-6" << false;
    QTest::newRow("ES") << "ES" << "08201234-2" << true;
    QTest::newRow("ES check digit") << "ES" << "08201234-3" << false;
    QTest::newRow("MS") << "MS" << "28.040.538-3" << true;
    QTest::newRow("MS check digit") << "MS" << "28.040.538-4" << false;
    QTest::newRow("MS prefix") << "MS" << "29.040.538-3" << false;
    // 51012345: 45+8+0+6+10+12+12+10 = 103, remainder 4, digit 7.
    QTest::newRow("MS prefix 51") << "MS" << "51.012.345-7" << false;
    // [hand] Tocantins' current 9-digit form: the old example without its
    // type code (the same digits under the same weights).
    QTest::newRow("TO 9 digits") << "TO" << "29.022.783-6" << true;
    QTest::newRow("TO 9 digits check digit") << "TO" << "29.022.783-7" << false;
    QTest::newRow("TO old type code 04") << "TO" << "29 04 022783 6" << false;
    QTest::newRow("TO old type code 99") << "TO" << "29 99 022783 6" << true;
    // [hand] Goiás: remainder 1 gives 0 (current page); inside
    // 10103105..10119997 the older roteiro gave 1, so both stand there.
    // 10103105: 9+0+7+0+5+0+3+10 = 34, remainder 1.
    QTest::newRow("GO remainder 1 in range") << "GO" << "10.103.105-1" << true;
    QTest::newRow("GO remainder 1 in range, 0") << "GO" << "10.103.105-0" << true;
    QTest::newRow("GO remainder 1 in range, 2") << "GO" << "10.103.105-2" << false;
    QTest::newRow("GO remainder 1 outside") << "GO" << "20.000.008-0" << true;
    QTest::newRow("GO remainder 1 outside, 1") << "GO" << "20.000.008-1" << false;
    // [roteiro] Goiás: the state's older roteiro lets 11094402 take 0 or 1
    // (9+8+0+54+20+16+0+4 = 111, remainder 1).
    QTest::newRow("GO 11094402, 0") << "GO" << "11.094.402-0" << true;
    QTest::newRow("GO 11094402, 1") << "GO" << "11.094.402-1" << true;
    QTest::newRow("GO 11094402, 2") << "GO" << "11.094.402-2" << false;
    // [hand] Goiás: 15 from the older roteiro (9+40+7+12+15+16+15+12 = 126,
    // remainder 5, digit 6); 10, 11 and 20 to 29 from the current page
    // (29123456: 167, remainder 2, digit 9; 30123456: 104, remainder 5,
    // digit 6).
    QTest::newRow("GO prefix 15") << "GO" << "15.123.456-6" << true;
    QTest::newRow("GO prefix 29") << "GO" << "29.123.456-9" << true;
    QTest::newRow("GO prefix 12") << "GO" << "12.987.654-7" << false;
    QTest::newRow("GO prefix 30") << "GO" << "30.123.456-6" << false;
    // [hand] Mato Grosso: the roteiro's example without its two zeros, and
    // the 9-digit example above with them.
    QTest::newRow("MT 9 digits, older example") << "MT" << "13.000.001-9" << true;
    QTest::newRow("MT 9 digits, check digit") << "MT" << "14.123.456-4" << false;
    QTest::newRow("MT 11 digits, current number") << "MT" << "0014123456-3" << true;
    QTest::newRow("MT 10 digits") << "MT" << "013000001-9" << false;
    // [hand] Pará: 75 to 79 and 15 only (79000002: 63+72+4 = 139, remainder
    // 7, digit 4; 74000002: 63+32+4 = 99, remainder 0, digit 0; 80000002:
    // 72+4 = 76, remainder 10, digit 1).
    QTest::newRow("PA 79 series") << "PA" << "79.000.002-4" << true;
    QTest::newRow("PA prefix 74") << "PA" << "74.000.002-0" << false;
    QTest::newRow("PA prefix 80") << "PA" << "80.000.002-1" << false;
    // [hand] Rio Grande do Sul, the MEI series starting 800:
    // 8*2+0*9+0*8+1*7+2*6+3*5+4*4+5*3+6*2 = 93, remainder 5, digit 6.
    QTest::newRow("RS MEI series") << "RS" << "800/1234566" << true;
    // [hand] Amapá's three ranges, and its "d" for 11 - remainder = 11.
    QTest::newRow("AP p 9") << "AP" << "03.017.001-1" << true;
    QTest::newRow("AP p 9, d 1") << "AP" << "03.017.007-1" << true;
    QTest::newRow("AP p 9, d 1, 0") << "AP" << "03.017.007-0" << false;
    QTest::newRow("AP p 5, d 0") << "AP" << "03.000.002-0" << true;
    QTest::newRow("AP p 0") << "AP" << "03.019.023-1" << true;
    QTest::newRow("AP prefix") << "AP" << "04.012.345-9" << false;
    // [hand] Bahia, 8 digits, modulus 11 (the roteiro's own example of this
    // branch is cut in our copy).
    QTest::newRow("BA 8 digits modulus 11") << "BA" << "612345-57" << true;
    QTest::newRow("BA 8 digits modulus 11, second") << "BA" << "612345-58" << false;
    QTest::newRow("BA 8 digits starting 9") << "BA" << "923456-30" << true;
    QTest::newRow("BA 9 digits, second digit 9") << "BA" << "1923456-12" << true;
    // [hand] A Bahia 8-digit number plus one digit can be a valid 9-digit one.
    QTest::newRow("BA 8 digits and a 0") << "BA" << "12345663-0" << true;
    QTest::newRow("BA 8 digits after a 0") << "BA" << "0123456-63" << true;
    // Fixed prefixes.
    QTest::newRow("AC prefix") << "AC" << "02.004.823/001-12" << false;
    // The digits fit (40, remainder 7, first 4; then second 4): the 09
    // series is not issued yet.
    QTest::newRow("DF prefix") << "DF" << "09.300001.001-44" << false;
    QTest::newRow("RR prefix") << "RR" << "25006628-1" << false;
    // São Paulo's "P": either case, only first, only for rural producers of
    // São Paulo, followed by 0.
    QTest::newRow("SP rural lower case p") << "SP" << "p-01100424.3/002" << true;
    QTest::newRow("SP rural without P") << "SP" << "01100424.3/002" << false;
    QTest::newRow("SP P inside") << "SP" << "0P1100424.3/002" << false;
    QTest::newRow("SP P twice") << "SP" << "PP-01100424.3/002" << false;
    QTest::newRow("SP industry with P") << "SP" << "P110.042.490.114" << false;
    QTest::newRow("P for another state") << "AL" << "P240000048" << false;
    QTest::newRow("P alone") << "SP" << "P" << false;
    // "ISENTO" is the caller's business: the library refuses it.
    QTest::newRow("ISENTO") << "SP" << "ISENTO" << false;
    QTest::newRow("isento") << "MG" << "isento" << false;
    // All zeros pass no state's arithmetic here.
    QTest::newRow("zeros AM") << "AM" << "000000000" << false;
    // More digits than any state has.
    QTest::newRow("too many digits") << "SP" << "1100424901141100424901141" << false;
}

void TestInscricaoEstadual::specialCase()
{
    QFETCH(QString, state);
    QFETCH(QString, number);
    QFETCH(bool, expected);

    QCOMPARE(valid(number, state), expected);
}

void TestInscricaoEstadual::stateAbbreviation_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("expected");

    QTest::newRow("upper") << "SP" << true;
    QTest::newRow("lower") << "sp" << true;
    QTest::newRow("mixed") << "sP" << true;
    QTest::newRow("blanks around") << " SP " << true;
    QTest::newRow("other state") << "RJ" << false;
    QTest::newRow("unknown") << "XX" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("one letter") << "S" << false;
    QTest::newRow("three letters") << "SPA" << false;
    QTest::newRow("name") << "São Paulo" << false;
    QTest::newRow("digits") << "35" << false;
}

void TestInscricaoEstadual::stateAbbreviation()
{
    QFETCH(QString, state);
    QFETCH(bool, expected);

    QCOMPARE(valid(QStringLiteral("110.042.490.114"), state), expected);
    QCOMPARE(ConsisteInscricaoEstadual("110042490114", state.toUtf8().constData()), expected ? 0 : 1);
}

void TestInscricaoEstadual::emptyAndNull()
{
    QCOMPARE(ConsisteInscricaoEstadual(nullptr, "SP"), 1);
    QCOMPARE(ConsisteInscricaoEstadual("110042490114", nullptr), 1);
    QCOMPARE(ConsisteInscricaoEstadual(nullptr, nullptr), 1);
    QCOMPARE(ConsisteInscricaoEstadual("", "SP"), 1);
    QCOMPARE(ConsisteInscricaoEstadual("", ""), 1);
    QCOMPARE(ConsisteInscricaoEstadual(" ", "SP"), 1);
    QCOMPARE(ConsisteInscricaoEstadual("-./", "SP"), 1);
    QCOMPARE(ConsisteInscricaoEstadual("110042490114", ""), 1);
    QCOMPARE(ConsisteInscricaoEstadual("110042490114", "SP"), 0);
}

// The shared library, loaded and called the way the module does it.
void TestInscricaoEstadual::sharedLibrary()
{
    void *library = dlopen(KAVRA_INSCRICAO_ESTADUAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(library, dlerror());
    auto entry = reinterpret_cast<ConsisteInscricaoEstadualFn>(dlsym(library, "ConsisteInscricaoEstadual"));
    QVERIFY(entry);
    QCOMPARE(entry("110042490114", "SP"), 0);
    QCOMPARE(entry("110042490115", "SP"), 1);
    QCOMPARE(entry("0623079040081", "mg"), 0);
    QCOMPARE(entry("ISENTO", "SP"), 1);
    QCOMPARE(entry(nullptr, "SP"), 1);
    QCOMPARE(entry("110042490114", nullptr), 1);
    // The rules stay inside: no C++ symbol of ours is reachable.
    QVERIFY(!dlsym(library, "_ZN17stateregistration7isValidESt17basic_string_viewIcSt11char_traitsIcEES3_"));
    dlclose(library);
}

QTEST_GUILESS_MAIN(TestInscricaoEstadual)
#include "tst_inscricao_estadual.moc"
